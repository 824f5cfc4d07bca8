#include "shell/ui/navigator_control.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <memory>

#include "document/calc_document.h"
#include "tests/uilib/uilib_test_support.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

using N = CNavigate;

class NavigatorControl : public uitest::UilibTest {};

TEST_F(NavigatorControl, PlaceholderPromptsAndClicks) {
  auto doc = std::make_unique<CZenthorDoc>();
  N w(N::NAV_KOPF_NEU, 0, &doc->m_SKopf);
  N::AppendNode(w.m_pNaechster, std::make_unique<N>(N::NAV_SCHORN_NEU, 2));
  N& s = *w.m_pNaechster;

  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Seite");
  fenster_.push_back(dlg);
  auto* platz = new wxPanel(dlg, 1234, wxPoint(10, 20), wxSize(200, 150));
  auto* ctl = new CQUARNStatic(&w, doc.get(), dlg, 1234);
  // The placeholder's place and size, and the id 4711.
  EXPECT_EQ(ctl->GetId(), 4711);
  EXPECT_EQ(ctl->GetPosition(), wxPoint(10, 20));
  EXPECT_EQ(ctl->GetSize(), wxSize(200, 150));
  EXPECT_FALSE(platz->IsShown());

  std::vector<std::string> prompts;
  BindeNachricht(*dlg, QUARNM_PROMPT, [&](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    prompts.push_back(*reinterpret_cast<std::string*>(l));
    return 1;
  });
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> klicks;
  BindeNachricht(*dlg, 1031, [&](std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
    klicks.emplace_back(wp, lp);
    return 1;
  });
  // The section covers the left half of the schematic (navigator units, y up).
  s.m_rcHit = {0, 0, 600, 1250};
  const wxSize gr = ctl->GetClientSize();
  const wxPoint links(gr.x / 4, gr.y / 2);
  ctl->Bewege(links);
  ctl->Bewege(links + wxPoint(2, 3));  // within the same element: no new prompt
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(ctl->UeberElement());
  ctl->Bewege(wxPoint(gr.x - 3, gr.y / 2));  // empty space: the general hint once
  EXPECT_EQ(prompts.size(), 2u);
  EXPECT_FALSE(ctl->UeberElement());
  ctl->Klicke(links);
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].first, static_cast<std::uintptr_t>(N::TYP_SCHORN));
  // The element that the page edits: nothing is sent.
  s.m_bSelektiert = 1;
  ctl->Klicke(links);
  EXPECT_EQ(klicks.size(), 1u);
  // A prompt addressed to the control reaches the dialog.
  std::string text = "Hinweis";
  SendeNachricht(ctl, QUARNM_PROMPT, PROMPT_HINWEIS, reinterpret_cast<std::intptr_t>(&text));
  EXPECT_EQ(prompts.back(), "Hinweis");
}

}  // namespace
