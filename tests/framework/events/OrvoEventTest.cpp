/*
 * Pins down the behaviour of an event that keeps two lists of callbacks, persistent ones and
 * one-shots. An invocation runs the persistent list as it stood at the start, then the one-shots,
 * and drops the one-shots once they have run without an error. Short scripts cover order,
 * duplicates and changes made from inside a callback; further tests cover when two callbacks count
 * as equal, long lists checked against a simple model, arguments, and an event destroyed or
 * invoked again during its own invocation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/OrvoEvent.h"

namespace {

using Helpers::OrvoEvents::Callback;
using Helpers::OrvoEvents::OrvoEvent;

// Plays a script of operations on one event. Listeners are single letters; each subscription makes
// its callback anew from (listener, member function), so removal relies on callback identity.
//   +a   event += a              -a   event -= a
//   sa   SubscribeOnce += a      oa   InvokeOnce += a
//   !    invoke; the letters that ran are logged, "^" marks an invocation ended by an exception
//   C    Clear()
//   a:X  from now on, whenever a runs it does operation X first ("throw" raises an error)
// The result is the logs of the invocations, joined by '|'.
class Script {
public:
    // Each "!" adds one entry, empty when nothing ran, so two silent invocations give "|" and a
    // single silent one gives an empty string.
    std::string Run(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> logs;
        for (std::string token; in >> token;) {
            // A reaction has a colon in second place and is just stored here; its operation runs
            // later, whenever that listener is called.
            if (token.size() > 2 && token[1] == ':') {
                Get(token[0]).reaction = token.substr(2);
            } else if (token == "!") {
                log_.clear();
                try {
                    event_.SafeInvoke();
                } catch (const std::runtime_error&) {
                    log_ += '^';
                }
                logs.push_back(log_);
            } else {
                Apply(token);
            }
        }
        std::string joined;
        for (size_t i = 0; i < logs.size(); ++i) joined += (i ? "|" : "") + logs[i];
        return joined;
    }

private:
    struct Listener {
        Script* script;
        char name;
        std::string reaction;
        void Handle() {
            // The error is thrown before the letter is logged, so a failing listener leaves no
            // letter of its own, just the "^" added by Run().
            if (reaction == "throw") throw std::runtime_error("listener failed");
            // The letter is logged before the reaction runs, and the reaction is repeated in each
            // later call of the listener.
            script->log_ += name;
            if (!reaction.empty()) script->Apply(reaction);
        }
    };

    // Creates the listener at its first mention, even if that is a removal. It is held by pointer
    // so that its address stays the same, because callbacks are compared by the address of their
    // listener.
    Listener& Get(char name) {
        auto& slot = listeners_[name];
        if (!slot) slot = std::make_unique<Listener>(Listener{this, name, {}});
        return *slot;
    }

    void Apply(const std::string& op) {
        if (op == "C") {
            event_.Clear();
            return;
        }
        // A failed assertion leaves this function alone, not the script, which goes on with its
        // next token.
        ASSERT_EQ(op.size(), 2u) << op;
        const Callback<> callback{&Get(op[1]), &Listener::Handle};
        switch (op[0]) {
            case '+': event_ += callback; break;
            case '-': event_ -= callback; break;
            case 's': event_.SubscribeOnce += callback; break;
            case 'o': event_.InvokeOnce += callback; break;
            default: FAIL() << "unknown operation " << op;
        }
    }

    OrvoEvent<> event_;
    std::map<char, std::unique_ptr<Listener>> listeners_;
    std::string log_;
};

struct ScriptCase {
    const char* behaviour;
    const char* script;
    const char* logs;
};

// Two cases worth tracing. In "a:throw +x +a +b oc ! -a ! !" x runs and a throws, giving "x^"; b
// and c are not reached, so c is still waiting and the next invocation without a gives "xbc", the
// last one "xb". In "a:ob oa ! !" the one-shot a adds b while the one-shots are already running; b
// is not in the list being run and is dropped together with a, giving "a|".
const ScriptCase kScriptCases[] = {
    {"nobody listens", "! -a !", "|"},
    {"twice subscribed runs twice, one removal leaves one", "+a +a ! -a !", "aa|a"},
    {"removing the last one empties the list", "+a -a !", ""},
    {"removal takes the last occurrence", "+a +b +a -a !", "ab"},
    {"SubscribeOnce twice runs once", "sa sa !", "a"},
    {"a plain + after SubscribeOnce doubles it", "sa sa +a !", "aa"},
    {"SubscribeOnce moves it to the end", "+a +b sa !", "ba"},
    {"one-shot runs on the next invocation only", "oa ! !", "a|"},
    {"one-shot added twice still runs once", "oa oa !", "a"},
    {"removal reaches the one-shot list", "oa -a !", ""},
    {"removal takes the persistent and the one-shot", "+a oa -a !", ""},
    {"persistent before one-shot, each in order", "oc +a od +b !", "abcd"},
    {"subscribed during invocation waits for the next", "a:+b +a ! !", "a|ab"},
    {"removed during invocation still runs this time", "a:-b +a +b ! !", "ab|a"},
    {"one-shot added by a persistent runs at once", "a:ob +a ! !", "ab|ab"},
    {"one-shot added by a one-shot is dropped", "a:ob oa ! !", "a|"},
    {"cleared during invocation: the read list finishes, the one-shots are gone", "a:C +a +b ob ! !", "ab|"},
    {"an error stops later callbacks and keeps one-shots", "a:throw +x +a +b oc ! -a ! !", "x^|xbc|xb"},
    {"an error in a one-shot keeps every one-shot", "a:throw +x ob oa oc ! -a ! !", "xb^|xbc|x"},
    {"Clear drops both kinds", "+a ob C !", ""},
};

class OrvoEventScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(OrvoEventScript, GivesTheExpectedCallLogs) {
    Script script;
    EXPECT_EQ(script.Run(GetParam().script), GetParam().logs) << GetParam().behaviour << ": " << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvoEventScript, ::testing::ValuesIn(kScriptCases));

struct Counter {
    int calls = 0;
    int total = 0;
    void Add(int amount) {
        ++calls;
        total += amount;
    }
    // A const member, needed to build a callback from a const object.
    void Peek(int) const {}
};

void FreeListener(int) {}

TEST(OrvoEventIdentity, CallbacksOfOneMemberOnOneObjectAreEqual) {
    Counter a, b;
    EXPECT_EQ((Callback<int>{&a, &Counter::Add}), (Callback<int>{&a, &Counter::Add}));
    EXPECT_NE((Callback<int>{&a, &Counter::Add}), (Callback<int>{&b, &Counter::Add}));
    const Counter& constA = a;
    EXPECT_EQ((Callback<int>{&constA, &Counter::Peek}), (Callback<int>{&constA, &Counter::Peek}));
    EXPECT_NE((Callback<int>{&a, &Counter::Add}), (Callback<int>{&constA, &Counter::Peek}));
    EXPECT_EQ(Callback<int>{&FreeListener}, Callback<int>{&FreeListener});
    // A default callback and one made from a null pointer are both unset and compare equal.
    EXPECT_EQ(Callback<int>{}, Callback<int>{nullptr});
}

TEST(OrvoEventIdentity, ALambdaMadeAgainIsANewCallbackButItsCopyIsTheSame) {
    OrvoEvent<int> event;
    int calls = 0;
    // Lambdas can't be compared, so each call here gives a callback with an identity of its own,
    // which copies of it share. Code that wants to unsubscribe a lambda has to keep the callback
    // it subscribed.
    const auto make = [&calls] { return Callback<int>{[&calls](int) { ++calls; }}; };
    const Callback<int> first = make();
    event += first;
    event -= make();  // a different callback: nothing removed
    event.SafeInvoke(1);
    EXPECT_EQ(calls, 1);
    const Callback<int> copy = first;
    event -= copy;
    event.SafeInvoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// An empty std::function throws when it is called, so the event must drop such a callback on
// subscription; the invocation at the end would fail otherwise.
TEST(OrvoEventIdentity, AnUnsetCallbackIsNeverSubscribed) {
    OrvoEvent<int> event;
    event += std::function<void(int)>{};
    event.InvokeOnce += nullptr;
    EXPECT_EQ(event.ListenerCount() + event.OneShotCount(), 0u);
    event.SafeInvoke(3);
}

// Thousands of airplanes listen to one event: a long list must behave exactly as a short one.
// Random additions, removals and SubscribeOnces over many listeners, some of them twice
// subscribed, against a plain list that removes the last occurrence and moves a SubscribeOnce to
// the end.
TEST(OrvoEventLongLists, KeepTheOrderAndIdentitiesOfAShortOne) {
    struct Listener {
        std::vector<int>* log;
        int id;
        void Handle() { log->push_back(id); }
        void Other() { log->push_back(-id); }
    };
    std::vector<int> log;
    std::vector<Listener> listeners;
    // The list is filled before the first callback is made, since a growing vector moves its
    // elements and would change the addresses that callbacks are compared by. Ids start at 1
    // because 0 and its negative could not be told apart.
    for (int id = 1; id <= 300; ++id) listeners.push_back({&log, id});
    OrvoEvent<> event;
    std::vector<int> model;  // ids in order; a negative id is the listener's other member
    // A fixed start value gives the same sequence of operations in each run, so a failing round
    // can be repeated.
    uint32_t random = 12345;
    const auto next = [&random](uint32_t below) {
        // The multiplication wraps round, which is well defined for unsigned numbers. The lowest
        // bits of such a generator repeat quickly, so they are shifted out before the remainder is
        // taken.
        random = random * 1664525u + 1013904223u;
        return (random >> 8) % below;
    };
    // Searches from the back. The base of a reverse iterator lies one element further on, so it is
    // advanced by one first: with {3, 5, 3} and entry 3 the last element is erased, leaving {3,
    // 5}. An entry that is not there changes nothing.
    const auto removeLast = [&model](int entry) {
        const auto found = std::find(model.rbegin(), model.rend(), entry);
        if (found != model.rend()) model.erase(std::next(found).base());
    };
    for (int round = 0; round < 40; ++round) {
        for (int op = 0; op < 200; ++op) {
            Listener& listener = listeners[next(static_cast<uint32_t>(listeners.size()))];
            const bool other = next(8) == 0;
            const Callback<> callback =
                other ? Callback<>{&listener, &Listener::Other} : Callback<>{&listener, &Listener::Handle};
            const int entry = other ? -listener.id : listener.id;
            // More additions than removals in the first rounds, then more removals: the list
            // grows past a few hundred and shrinks back through its sweeps.
            const uint32_t kind = next(10);
            // Of the ten kinds, rounds 0 to 19 use four for adding, three for removing and three
            // for SubscribeOnce. From round 20 on it is two, five and three.
            if (kind < (round < 20 ? 4u : 2u)) {
                event += callback;
                model.push_back(entry);
            } else if (kind < 7) {
                event -= callback;
                removeLast(entry);
            } else {
                event.SubscribeOnce += callback;
                // SubscribeOnce takes away one earlier subscription, the last, before adding its
                // own, so a listener subscribed twice by plain additions still runs twice.
                removeLast(entry);
                model.push_back(entry);
            }
        }
        log.clear();
        event.SafeInvoke();
        // Stops at the first round that differs, since later rounds would just carry the same
        // difference on.
        ASSERT_EQ(log, model) << "round " << round;
        ASSERT_EQ(event.ListenerCount(), model.size());
    }
}

TEST(OrvoEventLongLists, ARemovalDuringAnInvocationWaitsForTheNextOne) {
    OrvoEvent<> event;
    std::vector<int> log;
    std::vector<Callback<>> callbacks;
    // The callbacks are kept because the removal below needs the very ones that were subscribed;
    // lambdas made again would not match.
    for (int id = 0; id < 100; ++id) callbacks.push_back(Callback<>{[&log, id] { log.push_back(id); }});
    for (const auto& callback : callbacks) event += callback;
    // This callback is the last in the list and logs nothing. The first invocation therefore gives
    // 100 entries, and the second gives the 50 odd ids, from log[0] = 1 to log[49] = 99.
    event += [&] {
        for (int id = 0; id < 100; id += 2) event -= callbacks[id];
    };
    event.SafeInvoke();
    EXPECT_EQ(log.size(), 100u);
    log.clear();
    event.SafeInvoke();
    ASSERT_EQ(log.size(), 50u);
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], static_cast<int>(2 * i + 1));
}

TEST(OrvoEventArguments, EveryCallbackOfBothListsGetsTheSameArguments) {
    OrvoEvent<std::string, int> event;
    std::vector<std::string> seen;
    // This listener takes its text by value and runs first. If the event moved its arguments into
    // it, the one-shot after it would see an empty text instead of "coins".
    event += [&](std::string text, int number) { seen.push_back(text + std::to_string(number)); };
    event.InvokeOnce +=
        [&](const std::string& text, int number) { seen.push_back("once " + text + std::to_string(number)); };
    event.SafeInvoke("coins", 5);
    event.SafeInvoke("gems", 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"coins5", "once coins5", "gems2"}));

    OrvoEvent<int> single;
    Counter counter;
    single += {&counter, &Counter::Add};
    // The plain subscription is replaced, not doubled, so one invocation with 7 gives one call and
    // a total of 7.
    single.SubscribeOnce += {&counter, &Counter::Add};
    single.SafeInvoke(7);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(counter.total, 7);
}

TEST(OrvoEventArguments, OperatorsReturnTheObjectTheyWereAppliedTo) {
    OrvoEvent<> event;
    int calls = 0;
    const Callback<> callback{[&] { ++calls; }};
    EXPECT_EQ(&(event += callback), &event);
    EXPECT_EQ(&(event -= callback), &event);
    // The two helper members return themselves and not the event, so a chained += keeps adding in
    // the same way.
    EXPECT_EQ(&(event.SubscribeOnce += callback), &event.SubscribeOnce);
    EXPECT_EQ(&(event.InvokeOnce += callback), &event.InvokeOnce);
}

TEST(OrvoEventLifetime, AnEventDestroyedByItsOwnCallbackEndsTheInvocationSafely) {
    // A callback that tears down the event's owner (say, a scene unloaded from a click): the
    // callbacks already read still run, and the invocation touches nothing of the gone event.
    auto event = std::make_unique<OrvoEvent<>>();
    std::string log;
    *event += [&] { log += 'a'; };
    *event += [&] { event.reset(); };
    *event += [&] { log += 'b'; };
    // The one-shots are not yet read when the second callback destroys the event, so this one goes
    // with it and "c" is missing from the log.
    event->InvokeOnce += [&] { log += 'c'; };
    event->SafeInvoke();
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(event, nullptr);
}

TEST(OrvoEventLifetime, ANestedInvocationRunsTheOneShotsOnlyOnce) {
    OrvoEvent<> event;
    std::string log;
    bool nested = false;
    event += [&] {
        log += 'a';
        if (!nested) {
            // The flag is set before the nested call; set after it, the callback would invoke the
            // event without end.
            nested = true;
            event.SafeInvoke();
        }
    };
    event.InvokeOnce += [&] { log += 'o'; };
    event.SafeInvoke();
    // The outer invocation logs "a", the nested one logs "a" and runs the one-shot, and the outer
    // one then finds no one-shot left. Running it a second time would give "aaoo".
    EXPECT_EQ(log, "aao");
    EXPECT_EQ(event.OneShotCount(), 0u);
}

}  // namespace
