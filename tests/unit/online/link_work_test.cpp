/*
 * Checks what happens to calls that come in while the link is at work. WhenAtWork sorts an action
 * and its argument into answer, defer or refuse, and LinkWork keeps the deferred actions until the
 * outermost Scope ends, then hands them to the function it was built with. That function reaches
 * the test through the globals ran and running, which have to be set before a scope ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/api/online_codes.h"
#include "engine/online/logic/link_work.h"

namespace qv {
namespace {

TEST(LinkWork, AnswersQuestionsDefersTheEndAndRefusesTheRestWhileAtWork) {
    // ONL_UPLOAD stands here twice, because its argument decides: with the query bit it is
    // answered, without it refused.
    const struct {
        int action;
        int argument;
        NestedCall call;
    } cases[] = {
        {ONL_COUNT, 0, NestedCall::Answer},
        {ONL_GETNAME, 1, NestedCall::Answer},
        {ONL_MATCHNAME, -1, NestedCall::Answer},
        {ONL_STAMPDIFFERS, 0, NestedCall::Answer},
        {ONL_UPLOAD, ONL_UPLOAD_QUERY | 1, NestedCall::Answer},
        {ONL_CLOSE, 0, NestedCall::Defer},
        {ONL_DISCONNECT, 0, NestedCall::Defer},
        {ONL_OPEN, 0, NestedCall::Refuse},
        {ONL_UPLOAD, 1, NestedCall::Refuse},
        {ONL_CONNECT, -1, NestedCall::Refuse},
        {ONL_CONNECT2, 0, NestedCall::Refuse},
        {ONL_DOWNLOAD, 0, NestedCall::Refuse},
        {ONL_SIGNAL, 0, NestedCall::Refuse},
        {ONL_SETPASSWORD, 0, NestedCall::Refuse},
        {ONL_PROPERTIES, 0, NestedCall::Refuse},
        {ONL_STORESOURCE, 0, NestedCall::Refuse},
        {ONL_STAMPUPDATE, 0, NestedCall::Refuse},
    };
    for (const auto& [action, argument, call] : cases)
        EXPECT_EQ(WhenAtWork(action, argument), call) << action << " " << argument;
}

std::vector<int> ran;
LinkWork* running = nullptr;

// Runs a deferred action as the link does: as work of its own, in which a further close can be asked for.
void RunAsTheLinkDoes(int action) {
    ran.push_back(action);
    // This scope opens while deferred work is being run, so the close asked for in it must be
    // picked up after the disconnect and not lost.
    const LinkWork::Scope work(*running);
    if (action == ONL_DISCONNECT)
        running->Defer(ONL_CLOSE);
}

TEST(LinkWork, RunsWhatWasDeferredOnceTheOutermostWorkEnds) {
    ran.clear();
    LinkWork work(RunAsTheLinkDoes);
    running = &work;
    {
        const LinkWork::Scope outer(work);
        {
            const LinkWork::Scope inner(work);
            work.Defer(ONL_DISCONNECT);
        }
        EXPECT_TRUE(ran.empty()) << "the outer work still goes on";
        work.Defer(ONL_DISCONNECT);
    }
    EXPECT_EQ(ran, (std::vector<int>{ONL_DISCONNECT, ONL_CLOSE})) << "asked twice, done once; then what it asked for";
    EXPECT_FALSE(work.atWork());
}

}  // namespace
}  // namespace qv
