#include "ui/plot_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "text/input_error.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

namespace {

constexpr double kMaxZoom = 8.0;
constexpr int kMaxExportSide = 10000;

QSpinBox* size_box(QWidget* parent, const QString& name, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(100, kMaxExportSide);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

}  // namespace

PlotWindow::PlotWindow(const QString& title, Draw draw, Axes axes, Draw equal, QWidget* parent)
    : QWidget(parent, Qt::Window),
      draw_(std::move(draw)),
      equal_draw_(std::move(equal)),
      axes_(std::move(axes)),
      scroll_(new QScrollArea(this)),
      view_(new QLabel) {
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* tools = new QHBoxLayout;
    tools->addWidget(make_button(this, QStringLiteral("Button1"),
                                 QCoreApplication::translate("PlotWindow", "适合窗口")));
    auto* equal_box = new QCheckBox(QCoreApplication::translate("PlotWindow", "等比例"), this);
    equal_box->setObjectName(QStringLiteral("CheckBox1"));
    equal_box->setVisible(static_cast<bool>(equal_draw_));
    tools->addWidget(equal_box);
    tools->addStretch(1);
    tools->addWidget(make_label(this, QCoreApplication::translate("PlotWindow", "导出尺寸"),
                                QStringLiteral("Label1")));
    export_width_ = size_box(this, QStringLiteral("SpinEdit1"), 1600);
    export_height_ = size_box(this, QStringLiteral("SpinEdit2"), 1200);
    tools->addWidget(export_width_);
    tools->addWidget(make_label(this, QStringLiteral("×")));
    tools->addWidget(export_height_);
    tools->addWidget(make_button(this, QStringLiteral("Button2"),
                                 QCoreApplication::translate("PlotWindow", "导出…")));
    column->addLayout(tools);
    view_->setObjectName(QStringLiteral("Image1"));
    view_->setToolTip(
        QCoreApplication::translate("PlotWindow", "滚动鼠标滚轮缩放，按住左键拖动平移"));
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->viewport()->installEventFilter(this);
    column->addWidget(scroll_, 1);
    connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this,
            &PlotWindow::Button1Click);
    connect(findChild<QPushButton*>(QStringLiteral("Button2")), &QPushButton::clicked, this,
            &PlotWindow::Button2Click);
    connect(equal_box, &QCheckBox::toggled, this, &PlotWindow::CheckBox1Click);
    resize(900, 680);
}

QImage PlotWindow::render(int width, int height) const {
    Canvas c(std::max(width, 100), std::max(height, 100));
    (equal_ && equal_draw_ ? equal_draw_ : draw_)(c);
    if (!axes_.x.isEmpty() || !axes_.y.isEmpty()) {
        c.set_brush_style(BrushStyle::Clear);
        c.set_font_colour(0x000000);
        const std::string x = axes_.x.toStdString(), y = axes_.y.toStdString();
        c.TextOut(c.width() - c.text_width(x) - 6, c.height() - c.text_height() - 2, x);
        c.TextOut(6, 2, y);
    }
    return c.image();
}

void PlotWindow::redraw() {
    const QSize area = scroll_->viewport()->size();
    picture_ = render(static_cast<int>(area.width() * zoom_) - 2,
                      static_cast<int>(area.height() * zoom_) - 2);
    view_->setPixmap(QPixmap::fromImage(picture_));
    view_->resize(picture_.size());
}

void PlotWindow::zoom_by(double factor, QPoint at) {
    const double next = std::clamp(zoom_ * factor, 1.0, kMaxZoom);
    if (next == zoom_) return;
    // The point under the mouse stays under it.
    QScrollBar* h = scroll_->horizontalScrollBar();
    QScrollBar* v = scroll_->verticalScrollBar();
    const double fx = (h->value() + at.x()) / std::max(1.0, static_cast<double>(picture_.width()));
    const double fy = (v->value() + at.y()) / std::max(1.0, static_cast<double>(picture_.height()));
    zoom_ = next;
    redraw();
    h->setValue(static_cast<int>(fx * picture_.width()) - at.x());
    v->setValue(static_cast<int>(fy * picture_.height()) - at.y());
}

bool PlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != scroll_->viewport()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Resize: redraw(); return false;  // the picture takes the new room
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            zoom_by(wheel->angleDelta().y() > 0 ? 1.25 : 0.8, wheel->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonPress:
            drag_from_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            dragging_ = true;
            return true;
        case QEvent::MouseMove: {
            if (!dragging_) return false;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QPoint moved = at - drag_from_;
            drag_from_ = at;
            scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() -
                                                     moved.x());
            scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() -
                                                   moved.y());
            return true;
        }
        case QEvent::MouseButtonRelease: dragging_ = false; return true;
        default: return QWidget::eventFilter(watched, event);
    }
}

void PlotWindow::Button1Click() {
    zoom_ = 1.0;
    redraw();
}

void PlotWindow::CheckBox1Click() {
    equal_ = findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked();
    redraw();
}

void PlotWindow::export_to(const QString& path) const {
    const QImage image = render(export_width_->value(), export_height_->value());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(image.size());
        svg.setViewBox(QRect(QPoint(0, 0), image.size()));
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        painter.drawImage(0, 0, image);
    } else if (suffix == QStringLiteral("pdf")) {
        QPdfWriter pdf(path);
        pdf.setTitle(windowTitle());
        pdf.setPageSize(QPageSize(QSizeF(image.width(), image.height()), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);
        QPainter painter(&pdf);
        painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    } else if (suffix != QStringLiteral("png") || !image.save(path, "PNG")) {
        throw InputError(
            QCoreApplication::translate(
                "PlotWindow",
                "无法写入图片文件“%1”：文件名应以 .png、.svg 或 .pdf 结尾，且文件夹可以写入。")
                .arg(path)
                .toStdString());
    }
}

void PlotWindow::Button2Click() {
    try {
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("PlotWindow", "导出图片"),
            QCoreApplication::translate("PlotWindow",
                                        "PNG图片 (*.png);;SVG图形 (*.svg);;PDF文件 (*.pdf)"),
            windowTitle() + QStringLiteral(".png"), QStringLiteral("png"));
        if (path) export_to(*path);
    } catch (const std::exception& e) {
        ui_services().show_message(this, QString::fromUtf8(e.what()));
    }
}

}  // namespace zelqor
