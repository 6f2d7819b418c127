/*
 * A fixed-size about dialog stacks a logo, four centred text lines and an Okay button in one
 * column; Okay closes it. The size is fixed to the layout's size hint once every widget has been
 * added.
 */
#include "ui/unit3.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/logo.h"
#include "ui/manual.h"
#include "ui/ui_controls.h"

namespace zelqor {

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QCoreApplication::translate("TForm3", "关于软件"));
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setFont(window_font());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(8);
    // The logo is 199 × 63 pixels and is centred across the column.
    column->addWidget(new LogoPicture(QStringLiteral("Image1"), 199, 63, this), 0,
                      Qt::AlignHCenter);
    for (const QString& line :
         {program_title(),
          QCoreApplication::translate("TForm3", "纤维法柱截面分析：PM曲线、MM曲线、PMM三维曲面"),
          QCoreApplication::translate("TForm3", "编制：Orlend 博士"), program_version_text()}) {
        column->addWidget(make_label(this, line), 0, Qt::AlignHCenter);
    }
    auto* okay = make_button(this, QStringLiteral("Button1"), QStringLiteral("Okay"));
    column->addWidget(okay, 0, Qt::AlignHCenter);
    connect(okay, &QPushButton::clicked, this, &TForm3::close_box);
    // This must come after all widgets are added: fixing the size earlier would take a hint
    // without the text lines and button, clipping them.
    setFixedSize(sizeHint());
}

// close() hides the dialog; the widget object is kept, so it can be shown again.
void TForm3::close_box() { close(); }

}  // namespace zelqor
