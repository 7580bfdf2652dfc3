<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AreaInput</name>
    <message>
        <source>积分下限 a 应为一个数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分上限 b 应为一个数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数在 x = %1 处没有定义或为无穷大，求不出积分。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分不收敛：函数在 x = %1 附近可能有奇点。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>             Tarnwick 使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.在菜单中选择“平面曲线”，这里你可以选择设置坐标系、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  绘制函数曲线或者绘制参数方程曲线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.以绘制函数曲线为例，点击“绘制一元单值函数图像”后，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  输入想画的函数表达式，如sin(x)。选择函数的颜色（默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  为黑色），点击确定就可以将函数图像画出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.您可以使用键盘上的方向键来移动图像，查看图像的其它部分。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.注意事项：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (1) 乘号不能省略,比方说2*x不能写成2x.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (2) 使用函数时必须加(),例如:sin(1),而不能使用sin1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (3) 本程序有部分数学函数还没有支持.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick %1 —— 一个小巧的函数图像绘制程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基于 Qt 6 构建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddFuncDlg</name>
    <message>
        <source>平面曲线 =&gt; 绘制一元单值函数图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAreaDlg</name>
    <message>
        <source>积分面积</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分区间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlockPicture</name>
    <message>
        <source>当前得分：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChooseFunctionDlg</name>
    <message>
        <source>函数 f(x) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先绘制一个函数图像。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCurveColor</name>
    <message>
        <source>选择颜色...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDrawingProgress</name>
    <message>
        <source>正在绘制… %1%  按 Esc 取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExplanations</name>
    <message>
        <source>表达式管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFactorDlg</name>
    <message>
        <source>绘制平面向量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向量名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFileFollower</name>
    <message>
        <source>“%1”已被其他程序修改。要重新载入它并放弃未保存的更改吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法重新载入“%1”：
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGameHost</name>
    <message>
        <source>游戏结束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick 上次没有正常退出，留下了未保存的图形。要恢复它吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法恢复图形：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick 下次启动时将使用所选的语言。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick 图形 (*.tarnwick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开图形文件“%1”：
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存图形文件“%1”：
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COrvImageArea</name>
    <message>
        <source>积分 = %1 ± %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CParamFuncDlg</name>
    <message>
        <source>请使用参数t来确定X和Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t的定义域：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平面曲线 =&gt; 绘制一元参数方程图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维曲线 =&gt; 绘制一元参数方程图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空间曲线 =&gt; 绘制一元参数方程图像</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPointData</name>
    <message>
        <source>打开文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是普通文件，无法读取！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPolarDlg</name>
    <message>
        <source>平面曲线 =&gt; 极坐标方程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x的定义域：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像颜色：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusPanes</name>
    <message>
        <source>就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滚动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSupportConic</name>
    <message>
        <source>圆锥曲线（抛物线可使用二次函数画出）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准方程（一般方程太麻烦，先不考虑）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnwickDialog</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnwickDoc</name>
    <message>
        <source>无标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除图像</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnwickView</name>
    <message>
        <source>无法打印：打印机未能开始打印。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolCommands</name>
    <message>
        <source>绘制导函数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CValueTableDlg</name>
    <message>
        <source>数值表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值表.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存“%1”：
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>第 %1 行“%2”：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下各行没有画出：
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>坐标环境设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制一元单值函数图像...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制一元参数方程图像...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维参数方程...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>真3D参数方程...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥曲线...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表达式列表...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存图像...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制平面向量...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制平面极坐标曲线...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D 俄罗斯方块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载数据文件...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制导函数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标出交点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟踪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值表...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分面积...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于Tarnwick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前一窗格</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conic</name>
    <message>
        <source>X的系数不能为0！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y的系数不能为0！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常数项必须大于0！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DerivativeInput</name>
    <message>
        <source>导函数的表达式超过 255 个字节，无法绘制。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExprError</name>
    <message>
        <source>括号不匹配！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表达式不完整！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少运算符！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构造失败！可能是您输入的表达式有误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知表达式错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误的运算符</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <source>%1太长了，最多 %2 个字节！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t的起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t的终止值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X的表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y的表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z的表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x的起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x的终止值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R的表达式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X的系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y的系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常数项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向量名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始点横坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始点纵坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止点横坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止点纵坐标</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionInput</name>
    <message>
        <source>解析式出错！C++异常 =&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入一个函数表达式！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphCommands</name>
    <message>
        <source>坐标系设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphDocument</name>
    <message>
        <source>视图的“%1”应为有限的数值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图的“%1”应为 %2 到 %3 之间的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少视图设置（“view”）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示选项（“display”）应为一个对象。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示选项的“intersections”应为 true 或 false。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是 Tarnwick 图形文件：第 %1 个字节附近不是有效的 JSON。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是 Tarnwick 图形文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图形文件的版本号有误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个图形文件来自更新版本的 Tarnwick（格式版本 %1），本程序只能打开版本 %2 及以前的文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少对象列表（“objects”）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象太多：最多 %1 个。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它不是一个对象。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 个对象：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>这是一个文件夹。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是一个普通文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大：图形文件最多 %1 MiB。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDataFile</name>
    <message>
        <source>错误提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平面直角坐标系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它曲线图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平面极坐标系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维坐标系（测试）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>游戏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它曲线图像特别支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二次圆锥曲线...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectCodec</name>
    <message>
        <source>“%1”应为文本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”超过 %2 个字节。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”应为数值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色“%1”应为一到八位十六进制数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”应为两个数值的数组。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“count”应为 0 到 %1 之间的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“points”应为文本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“points”与“count”不符。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入的数据中有非有限的数值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“kind”应为文本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的对象种类“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectRow</name>
    <message>
        <source>积分</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotKind</name>
    <message>
        <source>积分面积</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一元参数方程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维一元参数方程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一元极坐标方程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一元单值函数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出了磁盘配额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有写入的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，原来的文件没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，原来的文件已恢复原样。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，原来的文件也没能恢复，可能已损坏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是一个普通文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读不出原来的文件（%1），无法安全地改写它</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP 图像 (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存图像：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持文件类型“%1”，请使用 jpg、png、bmp、svg 或 pdf。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有绘制好的图像。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleSetDlg</name>
    <message>
        <source>坐标系设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横坐标范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纵坐标范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度设置（高级）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议填0，这样程序会自动计算出需要的点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精确到小数点后几位：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标范围必须是有限的数！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnwickApp</name>
    <message>
        <source>无法打开文档：%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>请在“%1”中输入一个数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步长应大于 0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“到”不能小于“从”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行数太多：数值表最多 %1 行，请加大步长或缩小范围。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VectorInput</name>
    <message>
        <source>向量名不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始点横坐标不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始点纵坐标不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止点横坐标不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止点纵坐标不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
