// RunInBackground: work that may take long, on a thread of its own.
//
// The window's thread never waits for it: fnDone gets the result there, by the
// event loop, once the work is done, or never when pContext is gone by then.
// The work runs on copies and must not touch a widget, the alerts or anything
// else the window's thread changes. Nothing stops it early: a window closed
// meanwhile only drops its result.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QObject>
#include <QThread>

#include "analysis/eigen.h"

template <class T>
void RunInBackground(QObject* pContext, std::function<T()> fnWork, std::function<void(T&)> fnDone)
{
    auto pResult = std::make_shared<T>();
    QThread* pThread = QThread::create([pResult, fnWork = std::move(fnWork)] {
        *pResult = fnWork();
        // The exact arithmetic keeps caches for each thread; this one ends here.
        ReleaseAnalysisCaches();
    });
    QObject::connect(pThread, &QThread::finished, pContext,
                     [pResult, fnDone = std::move(fnDone)] { fnDone(*pResult); });
    QObject::connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    pThread->start();
}
