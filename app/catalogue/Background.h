#pragma once
// Work that must not hold up the window: run on a thread of its own, its result handed back on the window's
// thread. The result is dropped when the receiver is gone by then.

#include <QObject>
#include <QThread>

#include <memory>
#include <type_traits>

template <class TWork, class TDone>
void RunInBackground(QObject* receiver, TWork work, TDone done)
{
    using TResult = std::invoke_result_t<TWork>;
    auto result = std::make_shared<TResult>();
    QThread* thread = QThread::create([result, work = std::move(work)]() mutable { *result = work(); });
    QObject::connect(thread, &QThread::finished, receiver,
                     [result, done = std::move(done)]() mutable { done(std::move(*result)); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
