// Objects deleted from the event loop once no handler lets events through.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "menu_player/deferred_deletion.h"

using brisvan::DeferredDeletion;

TEST(DeferredDeletion, WaitsForTheEventLoopAndForEveryPassToClose) {
    DeferredDeletion deletion;
    QPointer<QObject> doomed = new QObject;
    deletion.deleteWhenIdle(doomed);
    EXPECT_TRUE(doomed);  // never at once: the caller may be inside an event to it
    QCoreApplication::processEvents();
    EXPECT_FALSE(doomed);

    doomed = new QObject;
    {
        const DeferredDeletion::Pass outer(deletion);
        deletion.deleteWhenIdle(doomed);
        {
            const DeferredDeletion::Pass inner(deletion);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(doomed) << "deleted while a pass was open";
    }
    EXPECT_TRUE(doomed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(doomed);
}

TEST(DeferredDeletion, AnObjectDeletedMeanwhileOrAskedForTwiceIsDeletedOnce) {
    DeferredDeletion deletion;
    QPointer<QObject> parent = new QObject;
    QPointer<QObject> child = new QObject(parent);
    // The parent goes first and takes its child with it.
    deletion.deleteWhenIdle(parent);
    deletion.deleteWhenIdle(child);
    deletion.deleteWhenIdle(child);
    EXPECT_TRUE(deletion.waiting(child));
    QCoreApplication::processEvents();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(deletion.waiting(child));
}

TEST(DeferredDeletion, WhatStillWaitsGoesWithTheOwner) {
    QPointer<QObject> doomed = new QObject;
    {
        DeferredDeletion deletion;
        deletion.deleteWhenIdle(doomed);
    }
    EXPECT_FALSE(doomed);
}
