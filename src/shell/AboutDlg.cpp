/*
 * Builds the about box from two plain-text labels, the usage notes and the cautions with the
 * version line. They are stacked above a stretch beside a single OK button, and that button
 * accepts the dialog.
 */
#include "shell/AboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "shell/DialogLayout.h"

// Each list entry is one line of the box, translated on its own, and the empty QString entries
// become blank lines once the list is joined with '\n'.
QString CAboutDlg::UsageText() {
    return QStringList{
        tr("             Tarnwick 使用说明"),
        QString(),
        tr("1.在菜单中选择“平面曲线”，这里你可以选择设置坐标系、"),
        tr("  绘制函数曲线或者绘制参数方程曲线。"),
        tr("2.以绘制函数曲线为例，点击“绘制一元单值函数图像”后，"),
        tr("  输入想画的函数表达式，如sin(x)。选择函数的颜色（默认"),
        tr("  为黑色），点击确定就可以将函数图像画出。"),
        tr("3.您可以使用键盘上的方向键来移动图像，查看图像的其它部分。"),
    }
        .join(QLatin1Char('\n'));
}

// tr() runs before arg(), so a translation keeps the %1 placeholder and the version text from
// TARNWICK_VERSION is put in afterwards.
QString CAboutDlg::CautionsText() {
    return QStringList{
        tr("4.注意事项："),
        tr("  (1) 乘号不能省略,比方说2*x不能写成2x."),
        tr("  (2) 使用函数时必须加(),例如:sin(1),而不能使用sin1."),
        tr("  (3) 本程序有部分数学函数还没有支持."),
        QString(),
        QString(),
        tr("Tarnwick %1 —— 一个小巧的函数图像绘制程序").arg(QStringLiteral(TARNWICK_VERSION)),
        tr("基于 Qt 6 构建"),
    }
        .join(QLatin1Char('\n'));
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units = SetUpDialog(this, tr("关于 Tarnwick"), "宋体");

    auto* okButton = MakeButton(tr("确定"), this, units);
    okButton->setDefault(true);

    auto* usage = new QLabel(UsageText(), this);
    usage->setTextFormat(Qt::PlainText);
    usage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* cautions = new QLabel(CautionsText(), this);
    cautions->setTextFormat(Qt::PlainText);
    cautions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the cautions wrap; the minimum width, given in dialog units through units.X, keeps the
    // wrapped lines from shrinking to a narrow column.
    cautions->setWordWrap(true);
    cautions->setMinimumWidth(units.X(231));

    auto* texts = new QVBoxLayout;
    texts->addWidget(usage);
    texts->addWidget(cautions);
    texts->addStretch(1);
    PlaceBesideButtons(this, texts, {okButton}, units);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // With focus and the default role on OK, Enter closes the box at once.
    okButton->setFocus();
}
