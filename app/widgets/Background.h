#pragma once
// Work that must not hold up the window: run on a thread of its own, its result handed back on the window's
// thread. The thread is the receiver's child, so the receiver can wait for its work to end before it goes
// (WaitForBackgroundWork); a result that arrives after the receiver is gone is dropped.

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
    thread->setParent(receiver);
    thread->start();
}

// Waits until the work every RunInBackground started for the receiver has ended.
inline void WaitForBackgroundWork(QObject* receiver)
{
    for (QThread* thread : receiver->findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        thread->wait();
}
