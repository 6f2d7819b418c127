#include "ui/unit1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

#include "ui/colour_swatch.h"
#include "ui/fonts.h"
#include "ui/handler_runner.h"
#include "ui/image_box.h"
#include "ui/manual.h"
#include "ui/ui_services.h"

namespace zelqor {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), runner_(new HandlerRunner(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)"));
    setFont(window_font());
    connect(runner_, &HandlerRunner::idle, this, &TForm1::idle);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(build_section_page(), QStringLiteral("截面输入"));
    pages_->addTab(build_concrete_page(), QStringLiteral("混凝土本构"));
    pages_->addTab(build_steel_page(), QStringLiteral("钢材本构"));
    pages_->addTab(build_pm_page(), QStringLiteral("PM曲线"));
    pages_->addTab(build_mm_page(), QStringLiteral("MM曲线"));
    pages_->addTab(build_forces_page(), QStringLiteral("导入内力"));
    pages_->addTab(build_surface_page(), QStringLiteral("PMM三维曲面"));
    pages_->addTab(build_opensees_page(), QStringLiteral("OpenSEES截面代码"));
    const char* page_names[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"};
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QString::fromLatin1(page_names[i]));
    }
    setCentralWidget(pages_);
    build_menu();
    build_status_bar();
    connect_handlers();

    // Client area 916 × 655: the pages above the status bar, below the menu.
    resize(916, 655 + menuBar()->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() {
    runner_->cancel_and_wait();
    delete runner_;
}

bool TForm1::busy() const { return runner_->busy(); }

FormInputs TForm1::inputs() const {
    FormInputs in = FormInputs::defaults();
    for (const FormField& field : form_fields()) {
        const QString name = QString::fromStdString(field.control);
        if (name.startsWith(QStringLiteral("ComboBox"))) {
            in.set(field.control, std::to_string(named<QComboBox>(name)->currentIndex()));
        } else {
            in.set(field.control, edit(name)->text().toStdString());
        }
    }
    return in;
}

QLineEdit* TForm1::edit(const QString& name) const { return named<QLineEdit>(name); }
ImageBox* TForm1::image(const QString& name) const { return named<ImageBox>(name); }
QPushButton* TForm1::button(const QString& name) const { return named<QPushButton>(name); }

void TForm1::handle(const std::function<void()>& body) { runner_->run(body); }

void TForm1::connect_handlers() {
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (!selecting_page_) PageControl1Change();
    });
    connect(named<QComboBox>(QStringLiteral("ComboBox1")), &QComboBox::activated, this,
            &TForm1::ComboBox1Change);
    connect(button(QStringLiteral("Button1")), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(image(QStringLiteral("Image11")), &ImageBox::clicked, this, &TForm1::Image11Click);
    connect(button(QStringLiteral("Button2")), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(button(QStringLiteral("Button7")), &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(button(QStringLiteral("Button4")), &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(button(QStringLiteral("Button13")), &QPushButton::clicked, this,
            &TForm1::Button13Click);
    connect(button(QStringLiteral("Button15")), &QPushButton::clicked, this,
            &TForm1::Button15Click);
    connect(button(QStringLiteral("Button18")), &QPushButton::clicked, this,
            &TForm1::Button18Click);
    connect(named<ColourSwatch>(QStringLiteral("Shape1")), &ColourSwatch::mouse_down, this,
            &TForm1::Shape1MouseDown);
    connect(named<ColourSwatch>(QStringLiteral("Shape2")), &ColourSwatch::mouse_down, this,
            &TForm1::Shape2MouseDown);
    connect(named<ColourSwatch>(QStringLiteral("Shape3")), &ColourSwatch::mouse_down, this,
            &TForm1::Shape3MouseDown);
    connect(named<ColourSwatch>(QStringLiteral("Shape4")), &ColourSwatch::mouse_down, this,
            &TForm1::Shape4MouseDown);
    connect(named<ColourSwatch>(QStringLiteral("Shape5")), &ColourSwatch::mouse_down, this,
            &TForm1::Shape5MouseDown);

    // Controls whose handlers are not connected yet stay disabled.
    for (const char* name : {"Button3", "Button5", "Button6", "Button8", "Button9", "Button10",
                             "Button11", "Button12", "Button14", "Button16", "Button17",
                             "Button19", "Button20", "Button24"}) {
        button(QString::fromLatin1(name))->setEnabled(false);
    }
}

void TForm1::FormCreate() {
    handle([&] {
        ComboBox1Change();
        set_default_colours(model_);
        Button2Click();
        runner_->then([this] {
            model_.AXIS_RX = 1.0;
            model_.AXIS_RY = 1.0;
            model_.AXIS_RZ = 1.0;
        });
    });
}

void TForm1::PageControl1Change() {
    handle([&] {
        switch (pages_->currentIndex()) {
            case 0:
                Button1Click();
                break;
            case 3:
                Button2Click();
                break;
            case 4:
                Button7Click();
                break;
            default:
                break;  // pages 5, 6 and 7 compute nothing
        }
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    runner_->cancel_and_wait();
    QMainWindow::closeEvent(event);
}

void TForm1::choose_colour(ColourSwatch* swatch, Colour& colour) {
    handle([&] {
        const auto chosen =
            ui_services().choose_colour(this, QColor::fromRgb(static_cast<QRgb>(colour)));
        if (!chosen) return;
        colour = rgb(chosen->red(), chosen->green(), chosen->blue());
        swatch->set_colour(QColor::fromRgb(static_cast<QRgb>(colour)));
    });
}

void TForm1::Shape1MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape1")), model_.CLR_CONC0);
}
void TForm1::Shape2MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape2")), model_.CLR_CONC1);
}
void TForm1::Shape3MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape3")), model_.CLR_CONC2);
}
void TForm1::Shape4MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape4")), model_.CLR_BAR);
}
void TForm1::Shape5MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape5")), model_.CLR_STEEL);
}

void TForm1::open_manual(const QString& page) { ui_services().open_document(manual_page_path(page)); }

}  // namespace zelqor
