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
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "text/input_error.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

namespace {

constexpr double kMaxCurveZoom = 1000.0;
constexpr double kMinCurveZoom = 0.25;
constexpr double kMaxEnlargement = 16.0;
constexpr int kMaxExportSide = 10000;

QSpinBox* size_box(QWidget* parent, const QString& name, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(100, kMaxExportSide);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

double x_span(const PlotBounds& b) { return b.xmax - b.xmin; }

}  // namespace

PlotWindow::PlotWindow(const QString& title, bool offer_equal, QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new QLabel(this)), readout_label_(new QLabel(this)) {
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
    equal_box->setVisible(offer_equal);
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
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view_->setMinimumSize(200, 150);
    view_->setMouseTracking(true);
    view_->installEventFilter(this);
    column->addWidget(view_, 1);
    readout_label_->setObjectName(QStringLiteral("Label2"));
    column->addWidget(readout_label_);
    connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this,
            &PlotWindow::fit_to_window);
    connect(findChild<QPushButton*>(QStringLiteral("Button2")), &QPushButton::clicked, this,
            &PlotWindow::export_picture);
    connect(equal_box, &QCheckBox::toggled, this, &PlotWindow::CheckBox1Click);
    resize(900, 680);
}

PlotWindow::PlotWindow(const QString& title, AxisPlot plot, bool offer_equal, QWidget* parent)
    : PlotWindow(title, offer_equal, parent) {
    plot_ = std::move(plot);
}

PlotWindow::PlotWindow(const QString& title, Draw draw, Readout readout, QWidget* parent)
    : PlotWindow(title, false, parent) {
    draw_ = std::move(draw);
    readout_ = std::move(readout);
}

QRect PlotWindow::visible_part(int width, int height) const {
    const int w = static_cast<int>(std::lround(width * enlarged_));
    const int h = static_cast<int>(std::lround(height * enlarged_));
    const int x =
        std::clamp(static_cast<int>(std::lround(centre_.x() * w - width / 2.0)), 0, w - width);
    const int y =
        std::clamp(static_cast<int>(std::lround(centre_.y() * h - height / 2.0)), 0, h - height);
    return QRect(x, y, width, height);
}

AxisLayout PlotWindow::draw_view(int width, int height, double scale, QImage& image) const {
    if (plot_) {
        Canvas c(width, height);
        c.set_scale(scale);
        PlotBounds shown = shown_.value_or(plot_->full);
        if (equal_ && bounds_usable(shown)) shown = equal_scales(axis_layout(c, *plot_, shown));
        const AxisLayout layout = draw_axis_plot(c, *plot_, shown);
        image = c.image();
        return layout;
    }
    const QRect part = visible_part(width, height);
    Canvas c(static_cast<int>(std::lround(width * enlarged_)),
             static_cast<int>(std::lround(height * enlarged_)), part);
    c.set_scale(scale);
    draw_(c);
    image = c.image();
    return {};
}

QImage PlotWindow::render(int width, int height) const {
    width = std::max(width, 100);
    height = std::max(height, 100);
    QImage image;
    draw_view(width, height, export_scale(width, height), image);
    return image;
}

void PlotWindow::redraw() {
    const QSize size = view_->size();
    layout_ = draw_view(std::max(size.width(), 100), std::max(size.height(), 100), 1.0, picture_);
    view_->setPixmap(QPixmap::fromImage(picture_));
}

double PlotWindow::zoom() const {
    if (!plot_) return enlarged_;
    const double on_show = x_span(layout_.area.b);
    return on_show > 0 ? x_span(plot_->full) / on_show : 1.0;
}

void PlotWindow::zoom_by(double factor, QPoint at) {
    if (!(factor > 0)) return;
    if (plot_) {
        if (!bounds_usable(layout_.area.b) || !bounds_usable(plot_->full)) return;
        const double now = zoom();
        const double next = std::clamp(now * factor, kMinCurveZoom, kMaxCurveZoom);
        if (next == now) return;
        shown_ = zoomed_about(layout_.area, next / now, at.x(), at.y());
    } else {
        const double next = std::clamp(enlarged_ * factor, 1.0, kMaxEnlargement);
        if (next == enlarged_) return;
        // The point under the mouse stays under it.
        const QRect part = visible_part(picture_.width(), picture_.height());
        const double w = picture_.width() * enlarged_, h = picture_.height() * enlarged_;
        const double fx = (part.x() + at.x()) / w, fy = (part.y() + at.y()) / h;
        const double w2 = picture_.width() * next, h2 = picture_.height() * next;
        centre_ = QPointF((fx * w2 - at.x() + picture_.width() / 2.0) / w2,
                          (fy * h2 - at.y() + picture_.height() / 2.0) / h2);
        enlarged_ = next;
    }
    redraw();
}

void PlotWindow::pan_by(QPoint moved) {
    if (plot_) {
        if (!bounds_usable(layout_.area.b)) return;
        shown_ = panned_by(layout_.area, moved.x(), moved.y());
    } else {
        // Kept within the picture, so a move past its edge is not stored up.
        const QRect part = visible_part(picture_.width(), picture_.height());
        const double w = picture_.width() * enlarged_, h = picture_.height() * enlarged_;
        centre_ = QPointF((part.x() + part.width() / 2.0 - moved.x()) / w,
                          (part.y() + part.height() / 2.0 - moved.y()) / h);
    }
    redraw();
}

QString PlotWindow::readout_at(QPoint at) const {
    if (plot_) return QString::fromStdString(axis_readout(*plot_, layout_, at.x(), at.y()));
    if (!readout_) return {};
    const QRect part = visible_part(picture_.width(), picture_.height());
    return readout_(static_cast<int>(std::lround(picture_.width() * enlarged_)),
                    static_cast<int>(std::lround(picture_.height() * enlarged_)), part.x() + at.x(),
                    part.y() + at.y());
}

bool PlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return QWidget::eventFilter(watched, event);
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
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (dragging_) {
                const QPoint moved = at - drag_from_;
                drag_from_ = at;
                pan_by(moved);
            }
            readout_label_->setText(readout_at(at));
            return true;
        }
        case QEvent::MouseButtonRelease: dragging_ = false; return true;
        case QEvent::Leave: readout_label_->clear(); return false;
        default: return QWidget::eventFilter(watched, event);
    }
}

void PlotWindow::fit_to_window() {
    shown_.reset();
    enlarged_ = 1.0;
    centre_ = QPointF(0.5, 0.5);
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

void PlotWindow::export_picture() {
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
