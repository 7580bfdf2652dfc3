<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AreaInput</name>
    <message>
        <source>积分下限 a 应为一个数。</source>
        <translation>The lower limit a must be a number.</translation>
    </message>
    <message>
        <source>积分上限 b 应为一个数。</source>
        <translation>The upper limit b must be a number.</translation>
    </message>
    <message>
        <source>函数在 x = %1 处没有定义或为无穷大，求不出积分。</source>
        <translation>The function is undefined or infinite at x = %1, so the integral cannot be computed.</translation>
    </message>
    <message>
        <source>积分不收敛：函数在 x = %1 附近可能有奇点。</source>
        <translation>The integral does not converge: the function may have a singularity near x = %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>             Tarnwick 使用说明</source>
        <translation>             How to use Tarnwick</translation>
    </message>
    <message>
        <source>1.在菜单中选择“平面曲线”，这里你可以选择设置坐标系、</source>
        <translation>1. In the Cartesian menu you can set up the coordinates,</translation>
    </message>
    <message>
        <source>  绘制函数曲线或者绘制参数方程曲线。</source>
        <translation>   plot functions or plot parametric curves.</translation>
    </message>
    <message>
        <source>2.以绘制函数曲线为例，点击“绘制一元单值函数图像”后，</source>
        <translation>2. To plot a function, choose &quot;Plot Function...&quot;,</translation>
    </message>
    <message>
        <source>  输入想画的函数表达式，如sin(x)。选择函数的颜色（默认</source>
        <translation>   type the function, such as sin(x), choose its color</translation>
    </message>
    <message>
        <source>  为黑色），点击确定就可以将函数图像画出。</source>
        <translation>   (black by default) and click OK.</translation>
    </message>
    <message>
        <source>3.您可以使用键盘上的方向键来移动图像，查看图像的其它部分。</source>
        <translation>3. Move the graph with the arrow keys to see other parts of it.</translation>
    </message>
    <message>
        <source>4.注意事项：</source>
        <translation>4. Notes:</translation>
    </message>
    <message>
        <source>  (1) 乘号不能省略,比方说2*x不能写成2x.</source>
        <translation>  (1) Always write the multiplication sign: 2*x, not 2x.</translation>
    </message>
    <message>
        <source>  (2) 使用函数时必须加(),例如:sin(1),而不能使用sin1.</source>
        <translation>  (2) Functions need parentheses: sin(1), not sin1.</translation>
    </message>
    <message>
        <source>  (3) 本程序有部分数学函数还没有支持.</source>
        <translation>  (3) Some mathematical functions are not supported yet.</translation>
    </message>
    <message>
        <source>Tarnwick %1 —— 一个小巧的函数图像绘制程序</source>
        <translation>Tarnwick %1 — a small program for plotting graphs</translation>
    </message>
    <message>
        <source>基于 Qt 6 构建</source>
        <translation>Built with Qt 6</translation>
    </message>
    <message>
        <source>关于 Tarnwick</source>
        <translation>About Tarnwick</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAddFuncDlg</name>
    <message>
        <source>平面曲线 =&gt; 绘制一元单值函数图像</source>
        <translation>Plane Curve – Plot Function</translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>CAreaDlg</name>
    <message>
        <source>积分面积</source>
        <translation>Integral Area</translation>
    </message>
    <message>
        <source>积分区间：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>CBlockPicture</name>
    <message>
        <source>当前得分：%1</source>
        <translation>Score: %1</translation>
    </message>
</context>
<context>
    <name>CChooseFunctionDlg</name>
    <message>
        <source>函数 f(x) =</source>
        <translation>Function f(x) =</translation>
    </message>
    <message>
        <source>请先绘制一个函数图像。</source>
        <translation>Plot a function first.</translation>
    </message>
</context>
<context>
    <name>CCurveColor</name>
    <message>
        <source>选择颜色...</source>
        <translation>Choose Color...</translation>
    </message>
</context>
<context>
    <name>CDrawingProgress</name>
    <message>
        <source>正在绘制… %1%  按 Esc 取消</source>
        <translation>Drawing… %1%  Press Esc to cancel</translation>
    </message>
</context>
<context>
    <name>CExplanations</name>
    <message>
        <source>表达式管理</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>表达式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit...</translation>
    </message>
</context>
<context>
    <name>CFactorDlg</name>
    <message>
        <source>绘制平面向量</source>
        <translation>Plot Vector</translation>
    </message>
    <message>
        <source>起始点</source>
        <translation>Start Point</translation>
    </message>
    <message>
        <source>终止点</source>
        <translation>End Point</translation>
    </message>
    <message>
        <source>向量名</source>
        <translation>Vector Name</translation>
    </message>
</context>
<context>
    <name>CFileFollower</name>
    <message>
        <source>“%1”已被其他程序修改。要重新载入它并放弃未保存的更改吗？</source>
        <translation>&quot;%1&quot; was changed by another program. Reload it and discard your unsaved changes?</translation>
    </message>
    <message>
        <source>无法重新载入“%1”：
%2</source>
        <translation>Cannot reload &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>CGameHost</name>
    <message>
        <source>游戏结束</source>
        <translation>Game over</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Tarnwick 上次没有正常退出，留下了未保存的图形。要恢复它吗？</source>
        <translation>Tarnwick did not close normally last time and left an unsaved graph. Do you want to restore it?</translation>
    </message>
    <message>
        <source>无法恢复图形：
%1</source>
        <translation>Cannot restore the graph:
%1</translation>
    </message>
    <message>
        <source>Tarnwick 下次启动时将使用所选的语言。</source>
        <translation>Tarnwick will use the chosen language the next time it starts.</translation>
    </message>
    <message>
        <source>Tarnwick 图形 (*.tarnwick)</source>
        <translation>Tarnwick Graphs (*.tarnwick)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>无法打开图形文件“%1”：
%2</source>
        <translation>Cannot open the graph file &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>无法保存图形文件“%1”：
%2</source>
        <translation>Cannot save the graph file &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>COrvImageArea</name>
    <message>
        <source>积分 = %1 ± %2</source>
        <translation>Integral = %1 ± %2</translation>
    </message>
</context>
<context>
    <name>CParamFuncDlg</name>
    <message>
        <source>请使用参数t来确定X和Y</source>
        <translation>Define X and Y with the parameter t</translation>
    </message>
    <message>
        <source>t的定义域：</source>
        <translation>Range of t:</translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>平面曲线 =&gt; 绘制一元参数方程图像</source>
        <translation>Plane Curve – Parametric Equations</translation>
    </message>
    <message>
        <source>三维曲线 =&gt; 绘制一元参数方程图像</source>
        <translation>3D Curve – Parametric Equations</translation>
    </message>
    <message>
        <source>空间曲线 =&gt; 绘制一元参数方程图像</source>
        <translation>Space Curve – Parametric Equations</translation>
    </message>
</context>
<context>
    <name>CPointData</name>
    <message>
        <source>打开文件失败！</source>
        <translation>Cannot open the file!</translation>
    </message>
    <message>
        <source>文件格式错误</source>
        <translation>The file is not in the expected format</translation>
    </message>
    <message>
        <source>不是普通文件，无法读取！</source>
        <translation>Not a regular file, so it cannot be read!</translation>
    </message>
</context>
<context>
    <name>CPolarDlg</name>
    <message>
        <source>平面曲线 =&gt; 极坐标方程</source>
        <translation>Plane Curve – Polar Equation</translation>
    </message>
    <message>
        <source>x的定义域：</source>
        <translation>Range of x:</translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>CStatusPanes</name>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>滚动</source>
        <translation>SCRL</translation>
    </message>
</context>
<context>
    <name>CStyleCommands</name>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>清晰</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>图例</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>CSupportConic</name>
    <message>
        <source>圆锥曲线（抛物线可使用二次函数画出）</source>
        <translation>Conic Section (plot a parabola as a quadratic function)</translation>
    </message>
    <message>
        <source>标准方程（一般方程太麻烦，先不考虑）</source>
        <translation>Standard form (the general form is not supported)</translation>
    </message>
</context>
<context>
    <name>CTarnwickDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation>Unknown error!</translation>
    </message>
</context>
<context>
    <name>CTarnwickDoc</name>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>添加 %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>清除图像</source>
        <translation>Clear Graph</translation>
    </message>
</context>
<context>
    <name>CTarnwickView</name>
    <message>
        <source>无法打印：打印机未能开始打印。</source>
        <translation>Cannot print: the printer could not start printing.</translation>
    </message>
</context>
<context>
    <name>CToolCommands</name>
    <message>
        <source>绘制导函数</source>
        <translation>Plot Derivative</translation>
    </message>
</context>
<context>
    <name>CValueTableDlg</name>
    <message>
        <source>数值表</source>
        <translation>Table of Values</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>数值表.csv</source>
        <translation>values.csv</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation>CSV Files (*.csv);;All Files (*)</translation>
    </message>
    <message>
        <source>无法保存“%1”：
%2</source>
        <translation>Cannot save &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>第 %1 行“%2”：%3</source>
        <translation>Line %1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>以下各行没有画出：
</source>
        <translation>These lines were not plotted:
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>坐标环境设置...</source>
        <translation>Coordinate Settings...</translation>
    </message>
    <message>
        <source>绘制一元单值函数图像...</source>
        <translation>Plot Function...</translation>
    </message>
    <message>
        <source>清除图像</source>
        <translation>Clear Graph</translation>
    </message>
    <message>
        <source>绘制一元参数方程图像...</source>
        <translation>Plot Parametric Curve...</translation>
    </message>
    <message>
        <source>三维参数方程...</source>
        <translation>3D Parametric Curve...</translation>
    </message>
    <message>
        <source>真3D参数方程...</source>
        <translation>True 3D Parametric Curve...</translation>
    </message>
    <message>
        <source>圆锥曲线...</source>
        <translation>Conic Section...</translation>
    </message>
    <message>
        <source>表达式列表...</source>
        <translation>Expression List...</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>保存图像...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <source>绘制平面向量...</source>
        <translation>Plot Vector...</translation>
    </message>
    <message>
        <source>绘制平面极坐标曲线...</source>
        <translation>Plot Polar Curve...</translation>
    </message>
    <message>
        <source>3D 俄罗斯方块</source>
        <translation>3D Falling Blocks</translation>
    </message>
    <message>
        <source>加载数据文件...</source>
        <translation>Load Data File...</translation>
    </message>
    <message>
        <source>绘制导函数</source>
        <translation>Plot Derivative</translation>
    </message>
    <message>
        <source>标出交点</source>
        <translation>Mark Intersections</translation>
    </message>
    <message>
        <source>跟踪</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>数值表...</source>
        <translation>Table of Values...</translation>
    </message>
    <message>
        <source>积分面积...</source>
        <translation>Integral Area...</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation>Copy the selection to the clipboard</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation>Cut the selection to the clipboard</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>Insert the clipboard contents</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>关于Tarnwick...</source>
        <translation>About Tarnwick...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation>Show program information, version and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>前一窗格</source>
        <translation>Previous Pane</translation>
    </message>
</context>
<context>
    <name>Conic</name>
    <message>
        <source>X的系数不能为0！</source>
        <translation>The coefficient of X cannot be 0!</translation>
    </message>
    <message>
        <source>Y的系数不能为0！</source>
        <translation>The coefficient of Y cannot be 0!</translation>
    </message>
    <message>
        <source>常数项必须大于0！</source>
        <translation>The constant term must be greater than 0!</translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation>Unknown error!</translation>
    </message>
</context>
<context>
    <name>DerivativeInput</name>
    <message>
        <source>导函数的表达式超过 255 个字节，无法绘制。</source>
        <translation>The derivative is longer than 255 bytes and cannot be plotted.</translation>
    </message>
</context>
<context>
    <name>ExprError</name>
    <message>
        <source>括号不匹配！</source>
        <translation>Mismatched parentheses!</translation>
    </message>
    <message>
        <source>表达式不完整！</source>
        <translation>Incomplete expression!</translation>
    </message>
    <message>
        <source>缺少运算符！</source>
        <translation>Missing operator!</translation>
    </message>
    <message>
        <source>构造失败！可能是您输入的表达式有误！</source>
        <translation>Cannot build the expression! It may contain a mistake!</translation>
    </message>
    <message>
        <source>未知表达式错误！</source>
        <translation>Unknown error in the expression!</translation>
    </message>
    <message>
        <source>错误的运算符</source>
        <translation>Invalid operator</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>%1太长了，最多 %2 个字节！</source>
        <translation>%1 is too long: at most %2 bytes!</translation>
    </message>
    <message>
        <source>函数表达式</source>
        <translation>The function</translation>
    </message>
    <message>
        <source>图像颜色</source>
        <translation>The color</translation>
    </message>
    <message>
        <source>t的起始值</source>
        <translation>The start of t</translation>
    </message>
    <message>
        <source>t的终止值</source>
        <translation>The end of t</translation>
    </message>
    <message>
        <source>X的表达式</source>
        <translation>The X expression</translation>
    </message>
    <message>
        <source>Y的表达式</source>
        <translation>The Y expression</translation>
    </message>
    <message>
        <source>Z的表达式</source>
        <translation>The Z expression</translation>
    </message>
    <message>
        <source>x的起始值</source>
        <translation>The start of x</translation>
    </message>
    <message>
        <source>x的终止值</source>
        <translation>The end of x</translation>
    </message>
    <message>
        <source>R的表达式</source>
        <translation>The R expression</translation>
    </message>
    <message>
        <source>X的系数</source>
        <translation>The coefficient of X</translation>
    </message>
    <message>
        <source>Y的系数</source>
        <translation>The coefficient of Y</translation>
    </message>
    <message>
        <source>常数项</source>
        <translation>The constant term</translation>
    </message>
    <message>
        <source>积分下限</source>
        <translation>The lower limit</translation>
    </message>
    <message>
        <source>积分上限</source>
        <translation>The upper limit</translation>
    </message>
    <message>
        <source>起始值</source>
        <translation>The start value</translation>
    </message>
    <message>
        <source>终止值</source>
        <translation>The end value</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>The step</translation>
    </message>
    <message>
        <source>向量名</source>
        <translation>The vector name</translation>
    </message>
    <message>
        <source>起始点横坐标</source>
        <translation>The start point&apos;s x</translation>
    </message>
    <message>
        <source>起始点纵坐标</source>
        <translation>The start point&apos;s y</translation>
    </message>
    <message>
        <source>终止点横坐标</source>
        <translation>The end point&apos;s x</translation>
    </message>
    <message>
        <source>终止点纵坐标</source>
        <translation>The end point&apos;s y</translation>
    </message>
</context>
<context>
    <name>FunctionInput</name>
    <message>
        <source>解析式出错！C++异常 =&gt; %1</source>
        <translation>Error in the formula: %1</translation>
    </message>
    <message>
        <source>请输入一个函数表达式！</source>
        <translation>Please enter a function!</translation>
    </message>
</context>
<context>
    <name>GraphCommands</name>
    <message>
        <source>坐标系设置</source>
        <translation>Coordinate Settings</translation>
    </message>
</context>
<context>
    <name>GraphDocument</name>
    <message>
        <source>视图的“%1”应为有限的数值。</source>
        <translation>The view&apos;s &quot;%1&quot; must be a finite number.</translation>
    </message>
    <message>
        <source>视图的“%1”应为 %2 到 %3 之间的整数。</source>
        <translation>The view&apos;s &quot;%1&quot; must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>缺少视图设置（“view”）。</source>
        <translation>The view settings (&quot;view&quot;) are missing.</translation>
    </message>
    <message>
        <source>显示选项（“display”）应为一个对象。</source>
        <translation>The display options (&quot;display&quot;) must be an object.</translation>
    </message>
    <message>
        <source>这不是 Tarnwick 图形文件：第 %1 个字节附近不是有效的 JSON。</source>
        <translation>This is not a Tarnwick graph file: it is not valid JSON near byte %1.</translation>
    </message>
    <message>
        <source>这不是 Tarnwick 图形文件。</source>
        <translation>This is not a Tarnwick graph file.</translation>
    </message>
    <message>
        <source>图形文件的版本号有误。</source>
        <translation>The version number of the graph file is wrong.</translation>
    </message>
    <message>
        <source>这个图形文件来自更新版本的 Tarnwick（格式版本 %1），本程序只能打开版本 %2 及以前的文件。</source>
        <translation>This graph file comes from a newer Tarnwick (format version %1); this version opens files up to format version %2.</translation>
    </message>
    <message>
        <source>缺少对象列表（“objects”）。</source>
        <translation>The object list (&quot;objects&quot;) is missing.</translation>
    </message>
    <message>
        <source>对象太多：最多 %1 个。</source>
        <translation>Too many objects: at most %1.</translation>
    </message>
    <message>
        <source>它不是一个对象。</source>
        <translation>It is not an object.</translation>
    </message>
    <message>
        <source>第 %1 个对象：%2</source>
        <translation>Object %1: %2</translation>
    </message>
    <message>
        <source>显示选项的“%1”应为 true 或 false。</source>
        <translation>The display option &quot;%1&quot; must be true or false.</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>这是一个文件夹。</source>
        <translation>This is a folder.</translation>
    </message>
    <message>
        <source>这不是一个普通文件。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>文件太大：图形文件最多 %1 MiB。</source>
        <translation>The file is too large: a graph file has at most %1 MiB.</translation>
    </message>
</context>
<context>
    <name>LoadDataFile</name>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation>Unknown error!</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>平面直角坐标系</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>其它曲线图像</source>
        <translation>Other Curves</translation>
    </message>
    <message>
        <source>平面极坐标系</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>三维坐标系（测试）</source>
        <translation>3D (Experimental)</translation>
    </message>
    <message>
        <source>游戏</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>其它曲线图像特别支持</source>
        <translation>Other Curves</translation>
    </message>
    <message>
        <source>二次圆锥曲线...</source>
        <translation>Conic Section...</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
</context>
<context>
    <name>ObjectCodec</name>
    <message>
        <source>“%1”应为文本。</source>
        <translation>&quot;%1&quot; must be text.</translation>
    </message>
    <message>
        <source>“%1”超过 %2 个字节。</source>
        <translation>&quot;%1&quot; is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>“%1”应为数值。</source>
        <translation>&quot;%1&quot; must be a number.</translation>
    </message>
    <message>
        <source>颜色“%1”应为一到八位十六进制数。</source>
        <translation>The color &quot;%1&quot; must be a hexadecimal number of one to eight digits.</translation>
    </message>
    <message>
        <source>“%1”应为两个数值的数组。</source>
        <translation>&quot;%1&quot; must be an array of two numbers.</translation>
    </message>
    <message>
        <source>“count”应为 0 到 %1 之间的整数。</source>
        <translation>&quot;count&quot; must be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>“points”应为文本。</source>
        <translation>&quot;points&quot; must be text.</translation>
    </message>
    <message>
        <source>“points”与“count”不符。</source>
        <translation>&quot;points&quot; does not match &quot;count&quot;.</translation>
    </message>
    <message>
        <source>导入的数据中有非有限的数值。</source>
        <translation>The imported data hold numbers that are not finite.</translation>
    </message>
    <message>
        <source>“kind”应为文本。</source>
        <translation>&quot;kind&quot; must be text.</translation>
    </message>
    <message>
        <source>未知的对象种类“%1”。</source>
        <translation>Unknown kind of object &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ObjectRow</name>
    <message>
        <source>积分</source>
        <translation>integral</translation>
    </message>
</context>
<context>
    <name>PlotKind</name>
    <message>
        <source>积分面积</source>
        <translation>Integral area</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Imported data</translation>
    </message>
    <message>
        <source>一元参数方程</source>
        <translation>Parametric curve</translation>
    </message>
    <message>
        <source>三维一元参数方程</source>
        <translation>3D parametric curve</translation>
    </message>
    <message>
        <source>一元极坐标方程</source>
        <translation>Polar curve</translation>
    </message>
    <message>
        <source>向量</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>一元单值函数</source>
        <translation>Function</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>超出了磁盘配额</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>没有写入的权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Disk input/output error</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>，原来的文件没有改动。</source>
        <translation>; the original file is unchanged.</translation>
    </message>
    <message>
        <source>，原来的文件已恢复原样。</source>
        <translation>; the original file has been restored.</translation>
    </message>
    <message>
        <source>，原来的文件也没能恢复，可能已损坏。</source>
        <translation>; the original file could not be restored either and may be damaged.</translation>
    </message>
    <message>
        <source>这不是一个普通文件</source>
        <translation>This is not a regular file</translation>
    </message>
    <message>
        <source>读不出原来的文件（%1），无法安全地改写它</source>
        <translation>Cannot read the original file (%1), so it cannot be replaced safely</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG Image (*.png)</translation>
    </message>
    <message>
        <source>BMP 图像 (*.bmp)</source>
        <translation>BMP Image (*.bmp)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG Vector Image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF Document (*.pdf)</translation>
    </message>
    <message>
        <source>无法保存图像：%1</source>
        <translation>Cannot save the picture: %1</translation>
    </message>
    <message>
        <source>不支持文件类型“%1”，请使用 jpg、png、bmp、svg 或 pdf。</source>
        <translation>The file type &quot;%1&quot; is not supported. Use jpg, png, bmp, svg or pdf.</translation>
    </message>
    <message>
        <source>还没有绘制好的图像。</source>
        <translation>There is no finished picture yet.</translation>
    </message>
    <message>
        <source>放大倍数：</source>
        <translation>Scale:</translation>
    </message>
</context>
<context>
    <name>SingleSetDlg</name>
    <message>
        <source>坐标系设置</source>
        <translation>Coordinate Settings</translation>
    </message>
    <message>
        <source>坐标范围</source>
        <translation>Coordinate Range</translation>
    </message>
    <message>
        <source>横坐标范围：</source>
        <translation>x range:</translation>
    </message>
    <message>
        <source>纵坐标范围：</source>
        <translation>y range:</translation>
    </message>
    <message>
        <source>精度设置（高级）</source>
        <translation>Precision (Advanced)</translation>
    </message>
    <message>
        <source>建议填0，这样程序会自动计算出需要的点数</source>
        <translation>0 is best: the program then works out how many points it needs</translation>
    </message>
    <message>
        <source>精确到小数点后几位：</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sample points:</translation>
    </message>
    <message>
        <source>坐标范围必须是有限的数！</source>
        <translation>The coordinate range must be finite numbers!</translation>
    </message>
</context>
<context>
    <name>TarnwickApp</name>
    <message>
        <source>无法打开文档：%1
%2</source>
        <translation>Cannot open the document: %1
%2</translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>请在“%1”中输入一个数。</source>
        <translation>Enter a number in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>步长应大于 0。</source>
        <translation>The step must be greater than 0.</translation>
    </message>
    <message>
        <source>“到”不能小于“从”。</source>
        <translation>&quot;To&quot; cannot be less than &quot;From&quot;.</translation>
    </message>
    <message>
        <source>行数太多：数值表最多 %1 行，请加大步长或缩小范围。</source>
        <translation>Too many rows: a table of values has at most %1 rows. Use a larger step or a smaller range.</translation>
    </message>
</context>
<context>
    <name>VectorInput</name>
    <message>
        <source>向量名不能为空！</source>
        <translation>The vector name cannot be empty!</translation>
    </message>
    <message>
        <source>起始点横坐标不能为空！</source>
        <translation>The start point&apos;s x cannot be empty!</translation>
    </message>
    <message>
        <source>起始点纵坐标不能为空！</source>
        <translation>The start point&apos;s y cannot be empty!</translation>
    </message>
    <message>
        <source>终止点横坐标不能为空！</source>
        <translation>The end point&apos;s x cannot be empty!</translation>
    </message>
    <message>
        <source>终止点纵坐标不能为空！</source>
        <translation>The end point&apos;s y cannot be empty!</translation>
    </message>
</context>
</TS>
