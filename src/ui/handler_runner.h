#pragma once
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "analysis/progress.h"

class QAbstractButton;
class QProgressBar;
class QTimer;
class QWidget;

namespace zelqor {

// A chain running off the user-interface thread: the progress it reports (0 to 100, read by
// the window's timer) and the window's request to stop it.
class BackgroundTask {
   public:
    explicit BackgroundTask(int start_percent)
        : percent_(start_percent),
          progress_([this](int percent) { percent_.store(percent, std::memory_order_relaxed); }) {}

    Progress& progress() { return progress_; }
    int percent() const { return percent_.load(std::memory_order_relaxed); }
    void cancel() { progress_.cancel(); }

   private:
    std::atomic<int> percent_;
    Progress progress_;
};

// Runs the window's handlers one at a time inside the program's single error boundary.
//
// A handler that fails shows its message (through ui_services) and the failure ends the
// whole handler, including the handlers it called. A long chain runs its computation on a
// worker thread while the window keeps painting and its progress bar moves; user input to
// every window is held back until it ends, and its results are committed on the
// user-interface thread. Handlers started by the program while a chain runs wait their turn.
//
// A chain that fails ends the request that started it: the steps waiting after it are dropped.
// The only input a running chain takes is its cancel button and the Esc key: the chain stops
// at its next check, commits nothing, its progress bar empties and reads "已取消", and the steps
// waiting after it are dropped, so the window stays as it was before the person's request.
class HandlerRunner : public QObject {
    Q_OBJECT
   public:
    // What a background computation hands back: the step that puts its results into the model
    // and the pictures, run on the user-interface thread.
    using Commit = std::function<void()>;
    using Work = std::function<Commit(BackgroundTask&)>;
    // Runs on this thread when the chain starts: takes what the chain reads (the texts of the
    // controls, a copy of the model) and hands back the computation.
    using Prepare = std::function<Work()>;

    explicit HandlerRunner(QWidget* window);
    ~HandlerRunner() override;

    // Runs `body` as a handler. Called from inside another handler it is part of that one.
    void run(const std::function<void()>& body);

    // Starts a chain: `prepare` now, its work on a worker thread with `bar` showing the
    // progress and `cancel` enabled while it runs, the commit it hands back on this thread
    // inside the error boundary. While a chain runs, a new one waits its turn and is prepared
    // when it starts.
    void run_in_background(QProgressBar* bar, QAbstractButton* cancel, Prepare prepare);

    // Runs `body` as a handler of its own once the running chain has ended, or now when none
    // runs: the step a handler takes after the chain it started.
    void then(const std::function<void()>& body);

    bool busy() const { return busy_; }

    // Asks the running chain to stop (its cancel button, Esc) and drops the steps waiting after
    // it; the chain ends, committing nothing, as soon as its worker sees the request.
    void cancel();

    // Cancels the running chain and waits for its worker (when the window closes).
    void cancel_and_wait();

   signals:
    // No chain runs and no handler waits.
    void idle();

   private:
    void start(QProgressBar* bar, QAbstractButton* cancel, const Prepare& prepare);
    void finish();
    // Ends the running chain's hold on the window: timer, filter, cursor, cancel button.
    void release();
    void drain();
    void report(const QString& message);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    int depth_ = 0;
    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
    std::unique_ptr<BackgroundTask> task_;
    QPointer<QProgressBar> bar_;
    QPointer<QAbstractButton> cancel_button_;
    QTimer* progress_timer_;
    QFutureWatcher<Commit> watcher_;
};

}  // namespace zelqor
