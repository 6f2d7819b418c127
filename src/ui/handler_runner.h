#pragma once
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QProgressBar;
class QTimer;
class QWidget;

namespace zelqor {

// What a chain running off the user-interface thread can see of its run: where to report its
// progress (0 to 100) and whether the window asks it to stop.
class BackgroundTask {
public:
    void set_percent(int percent) { percent_.store(percent, std::memory_order_relaxed); }
    int percent() const { return percent_.load(std::memory_order_relaxed); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<int> percent_{0};
    std::atomic<bool> cancelled_{false};
};

// Runs the window's handlers one at a time inside the program's single error boundary.
//
// A handler that fails shows its message (through ui_services) and the failure ends the
// whole handler, including the handlers it called. A long chain runs its computation on a
// worker thread while the window keeps painting and its progress bar moves; user input to
// every window is held back until it ends, and its results are committed on the
// user-interface thread. Handlers started by the program while a chain runs wait their turn.
class HandlerRunner : public QObject {
    Q_OBJECT
public:
    // What a background computation hands back: the step that puts its results into the model
    // and the pictures, run on the user-interface thread.
    using Commit = std::function<void()>;
    using Work = std::function<Commit(BackgroundTask&)>;

    explicit HandlerRunner(QWidget* window);
    ~HandlerRunner() override;

    // Runs `body` as a handler. Called from inside another handler it is part of that one.
    void run(const std::function<void()>& body);

    // Starts `work` on a worker thread, `bar` showing its progress; `commit` runs afterwards
    // on this thread inside the error boundary. While a chain runs, a new one waits its turn.
    void run_in_background(QProgressBar* bar, Work work);

    bool busy() const { return busy_; }

    // Asks a running chain to stop and waits for its worker (when the window closes).
    void cancel_and_wait();

signals:
    // No chain runs and no handler waits.
    void idle();

private:
    void start(QProgressBar* bar, Work work);
    void finish();
    void drain();
    void report(const QString& message);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    int depth_ = 0;
    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
    std::unique_ptr<BackgroundTask> task_;
    QPointer<QProgressBar> bar_;
    QTimer* progress_timer_;
    QFutureWatcher<Commit> watcher_;
};

}  // namespace zelqor
