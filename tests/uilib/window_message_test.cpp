/*
 * Exercises numbered messages between wxWidgets windows. A handler is bound to one window for one
 * number; a sent message returns that handler's result at once, while a posted one waits for the
 * event loop. Each test gets its own frame with a child panel, so bindings do not carry over
 * between tests. The handlers write into locals of the test body, so a posted message has to be
 * handled or dropped before that body returns.
 */
#include "uilib/window_message.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/gui/gui_test.h"

namespace {

class FensterNachrichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Nachrichten");
    kind_ = new wxPanel(frame_, 1234);
  }
  void TearDown() override {
    // Destroy only schedules a top-level window for deletion, so pending events are run
    // afterwards; the panel goes with its frame.
    frame_->Destroy();
    guitest::Verarbeite();
  }
  wxFrame* frame_ = nullptr;
  wxPanel* kind_ = nullptr;
};

TEST_F(FensterNachrichtTest, SentMessageAnswersTheHandlersResult) {
  std::vector<std::uintptr_t> gesehen;
  BindeNachricht(*kind_, 1031, [&](std::uintptr_t w, std::intptr_t l) {
    gesehen.push_back(w);
    return static_cast<std::intptr_t>(w) + l;
  });
  EXPECT_EQ(42, SendeNachricht(kind_, 1031, 40, 2));
  EXPECT_EQ(1u, gesehen.size());
  // Negative results and pointer-sized parameters pass unchanged (64-bit).
  const std::intptr_t gross = static_cast<std::intptr_t>(1) << 40;
  // The low 32 bits of 2^40 are zero, so cutting either the parameter or the result to 32 bits
  // would give -5 instead of 2^40 - 5.
  EXPECT_EQ(gross - 5, SendeNachricht(kind_, 1031, static_cast<std::uintptr_t>(gross), -5));
}

TEST_F(FensterNachrichtTest, UnhandledNumbersAnswerZeroAndDoNotReachTheParent) {
  int beimEltern = 0;
  BindeNachricht(*frame_, 1042, [&](std::uintptr_t, std::intptr_t) {
    ++beimEltern;
    return 7;
  });
  BindeNachricht(*kind_, 1031, [](std::uintptr_t, std::intptr_t) { return 1; });
  // The panel handles 1031 only. If the message climbed to the frame, the answer would be 7 and
  // the counter 1.
  EXPECT_EQ(0, SendeNachricht(kind_, 1042));
  EXPECT_EQ(0, beimEltern);
  // Shows that the frame's handler does work, so the zeros above come from the message staying
  // with the panel.
  EXPECT_EQ(7, SendeNachricht(frame_, 1042));
  EXPECT_EQ(0, SendeNachricht(nullptr, 1042));
}

TEST_F(FensterNachrichtTest, TwoHandlersOnOneWindowEachTakeTheirNumber) {
  BindeNachricht(*kind_, 1, [](std::uintptr_t, std::intptr_t) { return 11; });
  BindeNachricht(*kind_, 2, [](std::uintptr_t, std::intptr_t) { return 22; });
  EXPECT_EQ(11, SendeNachricht(kind_, 1));
  EXPECT_EQ(22, SendeNachricht(kind_, 2));
}

TEST_F(FensterNachrichtTest, PostedMessageArrivesLaterThroughTheLoopInOrder) {
  std::vector<std::intptr_t> folge;
  BindeNachricht(*kind_, 1047, [&](std::uintptr_t, std::intptr_t l) {
    folge.push_back(l);
    return 0;
  });
  ASSERT_TRUE(PosteNachricht(kind_, 1047, 0, 1));
  ASSERT_TRUE(PosteNachricht(kind_, 1047, 0, 2));
  EXPECT_TRUE(folge.empty()) << "a posted message must not be handled before the caller returns";
  EXPECT_TRUE(guitest::WarteBis([&] { return folge.size() == 2; }));
  EXPECT_EQ((std::vector<std::intptr_t>{1, 2}), folge);
  EXPECT_FALSE(PosteNachricht(nullptr, 1047));
}

TEST_F(FensterNachrichtTest, MessagePostedToAWindowThatIsDestroyedIsDropped) {
  int gesehen = 0;
  auto* weg = new wxPanel(frame_, wxID_ANY);
  BindeNachricht(*weg, 1048, [&](std::uintptr_t, std::intptr_t) { return ++gesehen; });
  PosteNachricht(weg, 1048);
  // The message is still queued here, since the loop has not run since it was posted.
  delete weg;
  guitest::Verarbeite();
  EXPECT_EQ(0, gesehen);
}

TEST_F(FensterNachrichtTest, ANamedMessageHasOneNumberAboveTheNumberedOnes) {
  const unsigned schliessen = RegistriereNachricht("QUARNDlgCloseMessage");
  EXPECT_GE(schliessen, kErsteRegistrierteNachricht);
  // Passing a separate std::string shows that the number depends on the text, not on the address
  // of the literal.
  EXPECT_EQ(schliessen, RegistriereNachricht(std::string("QUARNDlgCloseMessage")));
  const unsigned andere = RegistriereNachricht("QUARNDlgCloseMessage2");
  EXPECT_NE(andere, schliessen);
  EXPECT_GE(andere, kErsteRegistrierteNachricht);
  EXPECT_NE(RegistriereNachricht("quarndlgclosemessage"), schliessen) << "names are compared exactly";
  EXPECT_EQ(RegistriereNachricht(""), 0u);
  // Posted under its number, it reaches the handler bound for the name.
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> gesehen;
  BindeNachricht(*kind_, RegistriereNachricht("QUARNDlgCloseMessage"), [&](std::uintptr_t w, std::intptr_t l) {
    gesehen.emplace_back(w, l);
    return 0;
  });
  ASSERT_TRUE(PosteNachricht(kind_, schliessen, 1, -3));
  ASSERT_TRUE(guitest::WarteBis([&] { return !gesehen.empty(); }));
  EXPECT_EQ(gesehen, (std::vector<std::pair<std::uintptr_t, std::intptr_t>>{{1, -3}}));
}

}  // namespace
