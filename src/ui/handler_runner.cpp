#include "ui/handler_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <new>

#include "ui/ui_services.h"

namespace zelqor {

namespace {

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        default: return false;
    }
}

// A progress bar that shows its percent without words, as a chain starts it.
void show_progress(QProgressBar* bar, int percent) {
    bar->setTextVisible(false);
    bar->setValue(percent);
}

// A progress bar of a chain that was cancelled: empty, saying so.
void show_cancelled(QProgressBar* bar) {
    bar->setValue(0);
    bar->setFormat(QCoreApplication::translate("HandlerRunner", "已取消"));
    bar->setAlignment(Qt::AlignCenter);
    bar->setTextVisible(true);
}

}  // namespace

HandlerRunner::HandlerRunner(QWidget* window)
    : QObject(nullptr), window_(window), progress_timer_(new QTimer(this)) {
    progress_timer_->setInterval(40);
    connect(progress_timer_, &QTimer::timeout, this, [this] {
        if (bar_ && task_) bar_->setValue(task_->percent());
    });
    connect(&watcher_, &QFutureWatcher<Commit>::finished, this, &HandlerRunner::finish);
}

HandlerRunner::~HandlerRunner() { cancel_and_wait(); }

void HandlerRunner::run(const std::function<void()>& body) {
    if (depth_ == 0 && busy_) {
        waiting_.push_back(body);
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(depth_);
    if (depth_ > 1) {
        body();  // part of the handler that called it: a failure ends that one too
        return;
    }
    try {
        body();
    } catch (const Cancelled&) {
        // The person stopped the chain: nothing to report.
    } catch (const std::bad_alloc&) {
        report(QCoreApplication::translate("HandlerRunner",
                                           "内存不足，无法完成这一步：请减少网格数量或划分点数。"));
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QCoreApplication::translate("HandlerRunner", "发生未知错误，这一步没有完成。"));
    }
    if (!busy_) emit idle();
}

void HandlerRunner::run_in_background(QProgressBar* bar, QAbstractButton* cancel, Prepare prepare) {
    if (busy_) {
        waiting_.push_back(
            [this, bar, cancel, prepare] { run_in_background(bar, cancel, prepare); });
        return;
    }
    start(bar, cancel, prepare);
}

void HandlerRunner::then(const std::function<void()>& body) {
    if (busy_) {
        waiting_.push_back(body);
        return;
    }
    run(body);
}

void HandlerRunner::start(QProgressBar* bar, QAbstractButton* cancel, const Prepare& prepare) {
    Work work = prepare();
    busy_ = true;
    if (bar) show_progress(bar, 0);
    task_ = std::make_unique<BackgroundTask>(0);
    bar_ = bar;
    cancel_button_ = cancel;
    if (cancel) cancel->setEnabled(true);
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    progress_timer_->start();
    BackgroundTask* task = task_.get();
    watcher_.setFuture(QtConcurrent::run([work = std::move(work), task]() -> Commit {
        try {
            return work(*task);
        } catch (...) {
            std::exception_ptr failure = std::current_exception();
            return [failure] { std::rethrow_exception(failure); };
        }
    }));
}

void HandlerRunner::finish() {
    if (!busy_) return;  // abandoned by cancel_and_wait
    const bool cancelled = task_->progress().cancelled();
    if (bar_) {
        if (cancelled) {
            show_cancelled(bar_);
        } else {
            bar_->setValue(task_->percent());
        }
    }
    Commit commit = watcher_.result();
    release();
    if (cancelled) {
        waiting_.clear();  // a cancelled chain commits nothing it computed
    } else {
        bool failed = false;
        run([&] {
            try {
                commit();
            } catch (...) {
                failed = true;
                throw;
            }
        });
        if (failed) waiting_.clear();  // the steps after a failed chain belong to the same request
    }
    drain();
}

void HandlerRunner::release() {
    progress_timer_->stop();
    task_.reset();
    busy_ = false;
    if (cancel_button_) cancel_button_->setEnabled(false);
    cancel_button_ = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

void HandlerRunner::drain() {
    while (!busy_ && !waiting_.empty()) {
        std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        run(next);
    }
    if (!busy_) emit idle();
}

void HandlerRunner::cancel() {
    waiting_.clear();
    if (task_) task_->cancel();
}

void HandlerRunner::cancel_and_wait() {
    cancel();
    if (!busy_) return;
    watcher_.waitForFinished();
    if (bar_) show_cancelled(bar_);
    release();
}

void HandlerRunner::report(const QString& message) { ui_services().show_message(window_, message); }

bool HandlerRunner::eventFilter(QObject* watched, QEvent* event) {
    if (!busy_ || !watched->isWidgetType() || !is_user_input(event->type())) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return watched != cancel_button_.data();  // the cancel button alone takes the mouse
}

}  // namespace zelqor
