#pragma once
#include "platform/eventloop.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace zolmera {

class QtEventLoop final : public QObject, public EventLoop {
public:
    // rapidita > 1 runs the program's clock that many times faster than the
    // wall's, timers and waits alike: for a run that only has to see the
    // program through its paces (the benchmarks' short run), not measure it.
    explicit QtEventLoop(double rapidita = 1.0);
    ~QtEventLoop() override;

    double now() const override;
    QDate today() const override;
    TaskId startRepeating(int intervalMs, std::function<void()> tick) override;
    TaskId startSingleShot(double delaySeconds, std::function<void()> fn) override;
    void cancel(TaskId id) override;
    void post(std::function<void()> fn) override;
    void yieldUntil(double deadline) override;

protected:
    void destroy(std::unique_ptr<QObject> object) override;

private:
    QTimer* makeTimer(int ms, bool single);

    QElapsedTimer clock_;
    double rapidita_;
    QHash<TaskId, QTimer*> timers_;
    TaskId next_ = 1;
};

}  // namespace zolmera
