/*
 * Rooms are edited through copies. The work object clones the document's rooms, the page groups
 * the clones into rows, and a row holds a reference to the first room of its group, so input goes
 * straight into that clone. The document's rooms stay untouched until the take-over passes
 * originals and clones on together. The page's data points into the work object, which therefore
 * has to outlive the page.
 */
#include "pages/dlg_aufraum_mf.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/calc_document.h"
#include "pages/core/room_rules.h"
#include "pages/core/room_rules_mf.h"
#include "uilib/parsed_edit.h"

namespace {
constexpr int kListe = 1766;
constexpr int kNummer = 1767;
constexpr int kArt = 1768;
constexpr int kDruck = 1769;
constexpr int kEinheit = 1770;

// The document's rooms and the page's copies of them; the take-over hands the rows back.
class CRaeumeMFArbeit : public CModulArbeit {
 public:
  // Originals and copies grow in step, so index i means the same room in both lists. A null room
  // still gets a default copy, which keeps the indices aligned and lets the rows dereference every
  // copy.
  explicit CRaeumeMFArbeit(CZenthorDoc& doc) {
    for (int i = 0; i < doc.m_arrAufRaumMF.GetSize(); ++i) {
      CAufRaum_MF* r = doc.m_arrAufRaumMF.Get(i);
      m_Originale.push_back(r);
      auto kopie = std::make_unique<CAufRaum_MF>();
      if (r != nullptr) {
        *kopie = *r;
        // Set explicitly so that the copy answers to its original's document, whatever the
        // assignment carries over.
        kopie->SetzeDokument(r->GetDokumentZeiger());
      }
      m_Kopien.raeume.push_back(std::move(kopie));
    }
  }
  CRaeumeMF& Kopien() { return m_Kopien; }
  bool Uebernehmen(bool&) override { return pages::UebernimmRaeumeMF(m_Originale, m_Kopien.raeume); }

 private:
  std::vector<CAufRaum_MF*> m_Originale;
  CRaeumeMF m_Kopien;
};
}  // namespace

const std::string& CRaeumeMF::fnGetTopic() const {
  static const std::string topic = "AufRaum";
  return topic;
}

// ORs the flags of all rooms, so a finding in one room does not keep the later ones from being
// checked.
int CRaeumeMF::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  for (auto& r : raeume) flag |= r->fnPlausi(meldung, fehler);
  return flag;
}

CDlgAufraumLine::CDlgAufraumLine(int zeile, std::string nummer, CAufRaum_MF& raum)
    : CListDialog(kVorlage, zeile), m_strNummer(std::move(nummer)), m_Raum(raum) {}

bool CDlgAufraumLine::Erzeuge(CListDlg* list, int rowsBefore) {
  const bool ok = CListDialog::Erzeuge(list, rowsBefore);
  // The row's field takes the room's supply pressure with its unit label.
  m_Raum.m_Foerderdruck.m_nID = kDruck;
  m_Raum.m_Foerderdruck.m_nEinheitLabel = kEinheit;
  // The value joins the field list only if the edit could be attached to it.
  if (CParsedEdit::SubclassWert(&m_Raum.m_Foerderdruck, this)) Felder().AddWert(&m_Raum.m_Foerderdruck);
  if (auto* art = dynamic_cast<wxChoice*>(FindWindow(kArt)))
    art->Bind(wxEVT_CHOICE, [this, art](wxCommandEvent&) {
      if (art->GetSelection() != wxNOT_FOUND) WaehleArt(art->GetSelection());
    });
  UpdateData(0);
  return ok;
}

// The store comes first so that a pressure typed just before is in the room when the kind changes.
// The reload then shows what the change left there.
void CDlgAufraumLine::WaehleArt(int art) {
  UpdateData(1);
  pages::WechsleRaumArt(m_Raum, art);
  UpdateData(0);
}

int CDlgAufraumLine::UpdateData(int store) {
  auto* art = dynamic_cast<wxChoice*>(FindWindow(kArt));
  if (!store) {
    if (auto* nummer = dynamic_cast<wxTextCtrl*>(FindWindow(kNummer)))
      nummer->ChangeValue(wxString::FromUTF8(m_strNummer));
    // Any stored kind other than 1 is shown as entry 0.
    if (art != nullptr) art->SetSelection(m_Raum.m_RaumArt.m_nWert == 1 ? 1 : 0);
  } else if (art != nullptr && art->GetSelection() != wxNOT_FOUND) {
    m_Raum.m_RaumArt.m_nWert = static_cast<short>(art->GetSelection());
  }
  return CListDialog::UpdateData(store);
}

std::string CDlgAufraumLine::GetSortText() const { return pages::RaumSortText(m_strNummer); }

CDlgAufraumMF_V2::CDlgAufraumMF_V2(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, kHilfe), m_pRaeume(dynamic_cast<CRaeumeMF*>(daten)) {}

void CDlgAufraumMF_V2::OnInitDialog() {
  m_pListe = new CListDlg(this, kListe, 10, true);
  if (!wxXmlResource::Get()->AttachUnknownControl("liste1766", m_pListe, this)) m_pListe->SetSize(460, 200);
  if (m_pRaeume == nullptr) return;
  std::vector<const CAufRaum_MF*> liste;
  for (const auto& r : m_pRaeume->raeume) liste.push_back(r.get());
  int i = 0;
  // r.erster indexes the list built above, which has the same order as raeume, so it finds the
  // matching copy. The rows keep references into raeume, so its rooms must not be removed while
  // the page is open.
  for (const pages::CRaumReiheMF& r : pages::RaumReihenMF(liste))
    m_pListe->AddDialog(new CDlgAufraumLine(i++, r.nummer, *m_pRaeume->raeume[static_cast<std::size_t>(r.erster)]));
  // The rows stand in the order of their numbers.
  m_pListe->Sort();
  if (m_pListe->GetCount() > 0) m_pListe->SetCurSelNotify(0);
  Layout();
}

CDlgAufraumLine* CDlgAufraumMF_V2::Zeile(int i) const {
  return m_pListe != nullptr ? dynamic_cast<CDlgAufraumLine*>(m_pListe->Row(i)) : nullptr;
}

void RegistriereRaumSeitenMF(CSeitenRegister& reg) {
  reg.Registriere(CDlgAufraumMF_V2::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgAufraumMF_V2>(daten);
  });
}

std::unique_ptr<CModulArbeit> OeffneRaeumeMF(CZenthorDoc& doc) {
  auto arbeit = std::make_unique<CRaeumeMFArbeit>(doc);
  // The address of the copies stays valid after the return, because only the owning pointer moves
  // and not the object.
  arbeit->seiten.push_back({nullptr, &arbeit->Kopien(), CDlgAufraumMF_V2::kVorlage});
  return arbeit;
}
