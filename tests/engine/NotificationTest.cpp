/*
 * Checks the notification center's delivery: by name, in registration order, optionally limited to
 * one posted object, and stable while handlers change the list. Each test has a center of its own,
 * registers lambdas under the addresses of local ints and judges by the calls they record. Text
 * objects come autoreleased, so the tests that create them drain the pool once they are done with
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/NotificationCenter.h"
#include "base/TextObject.h"

namespace {

using eng::NotificationCenter;

TEST(Notification, DeliversByNameInRegistrationOrderWithThePayload) {
    NotificationCenter center;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;  // only their addresses matter
    // b is registered before a, so the expected order shows that registration decides.
    center.addObserver(&b, "LightOnOff", [&](eng::Ref* o) {
        auto* text = eng::refCast<eng::TextObject>(o);
        calls.push_back("b:" + (text ? text->text() : std::string("?")));
    });
    center.addObserver(&a, "LightOnOff", [&](eng::Ref*) { calls.push_back("a"); });
    center.addObserver(&c, "pauseTip", [&](eng::Ref*) { calls.push_back("c"); });

    center.post("LightOnOff", eng::TextObject::create("yes"));
    center.post("resumeTip");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:yes", "a"}));
    eng::AutoreleasePool::instance().drain();
}

TEST(Notification, SenderFilterAcceptsOnlyThatObject) {
    NotificationCenter center;
    eng::Ref* sender = eng::TextObject::create("sender");
    eng::Ref* other = eng::TextObject::create("other");
    int filtered = 0, any = 0, target1, target2;
    center.addObserver(&target1, "n", [&](eng::Ref*) { ++filtered; }, sender);
    center.addObserver(&target2, "n", [&](eng::Ref*) { ++any; });
    center.post("n", sender);
    center.post("n", other);
    // Without an object the filter does not match, so any counts 3 posts and filtered just 1.
    center.post("n");
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(any, 3);
    eng::AutoreleasePool::instance().drain();
}

TEST(Notification, ChangesDuringAPostAffectOnlyLaterPosts) {
    NotificationCenter center;
    std::vector<std::string> calls;
    int self, next, added;
    // The first handler removes itself and the next observer, and adds a new one, mid-post.
    center.addObserver(&self, "n", [&](eng::Ref*) {
        calls.push_back("self");
        // next is dropped before its turn in this post, and added waits for the following one. The
        // handler goes on using its captures after removing itself, so post must keep the running
        // function alive.
        center.removeObserver(&self, "n");
        center.removeAllObservers(&next);
        center.addObserver(&added, "n", [&](eng::Ref*) { calls.push_back("added"); });
    });
    center.addObserver(&next, "n", [&](eng::Ref*) { calls.push_back("next"); });
    center.post("n");
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(Notification, RemovalIsByTargetAndNameAndDuplicatesRegisterOnce) {
    NotificationCenter center;
    int calls = 0, kept = 0, dropped = 0;
    auto count = [&](eng::Ref*) { ++calls; };
    center.addObserver(&kept, "pauseTip", count);
    center.addObserver(&kept, "pauseTip", count);
    center.addObserver(&kept, "resumeTip", count);
    center.addObserver(&dropped, "pauseTip", count);
    center.addObserver(&dropped, "resumeTip", count);
    center.post("pauseTip");
    // Two, not three: the repeated registration of kept for this name is ignored.
    EXPECT_EQ(calls, 2);

    center.removeObserver(&kept, "pauseTip");
    center.removeAllObservers(&dropped);
    calls = 0;
    center.post("pauseTip");
    center.post("resumeTip");
    // What is left is kept under resumeTip, which answers the second post.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(), 1u);
}

}  // namespace
