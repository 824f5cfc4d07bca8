#include "pages/module_pages.h"

#include <algorithm>

#include "calc/basic_data.h"
#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/exhaust_air.h"
#include "calc/gui_hooks.h"
#include "calc/heat_exchanger.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/secondary_air.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/project.h"
#include "pages/appliance_curves_page.h"
#include "pages/basic_pages.h"
#include "pages/construction_register.h"
#include "pages/core/room_rules.h"
#include "pages/dlg_aufraum_mf.h"
#include "pages/exhaust_air_pages.h"
#include "pages/heat_exchanger_pages.h"
#include "pages/heat_generator_page.h"
#include "pages/outlet_register.h"
#include "pages/secondary_air_pages.h"
#include "pages/structure_pages.h"
#include "pages/zeta_register.h"

using namespace qkcmd;

namespace {

// Templates of the pages named here (the modules name the others themselves).
constexpr int kProjekt = 388;
constexpr int kGrunddaten = 153;
constexpr int kAufRaum = 168;
constexpr int kLuftLeitung = 507;
constexpr int kMuendung = 488;
constexpr int kSKopf = 156;

// A working copy of a copyable module and the take-over that hands it back.
template <class T>
class CKopie : public CModulArbeit {
 public:
  using Uebernahme = std::function<bool(T& original, T& kopie, bool& baumNeu)>;
  CKopie(T& original, std::unique_ptr<T> kopie, Uebernahme uebernahme, bool nummeriert = false)
      : m_Original(original),
        m_pKopie(std::move(kopie)),
        m_Uebernahme(std::move(uebernahme)),
        m_bNummeriert(nummeriert) {}
  T& Kopie() { return *m_pKopie; }
  bool Uebernehmen(bool& baumNeu) override { return m_Uebernahme(m_Original, *m_pKopie, baumNeu); }
  CModul* Nummeriert() override {
    if constexpr (std::is_base_of_v<CModul, T>)
      return m_bNummeriert ? &m_Original : nullptr;
    else
      return nullptr;
  }

 private:
  T& m_Original;
  std::unique_ptr<T> m_pKopie;
  Uebernahme m_Uebernahme;
  bool m_bNummeriert;
};

// The completion state from the module's own check: 1 complete, 2 something is missing.
void SetzeStatus(CQUARNBase& modul) {
  modul.m_nEingabeStatus =
      modul.fnPlausi(nullptr, nullptr) == 0 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
}

// The plain take-over of a module with a comparison: copied back when it differs.
template <class T>
bool KopiereZurueck(T& original, T& kopie) {
  const bool geaendert = !(original == kopie);
  if (geaendert) original = kopie;
  SetzeStatus(original);
  return geaendert;
}

template <class T>
CModulArt Art(std::string name, int befehl, std::function<std::unique_ptr<CModulArbeit>(T&, CZenthorDoc&)> oeffne) {
  return CModulArt{std::move(name), befehl,
                   [oeffne](void* o, CZenthorDoc& doc) { return oeffne(*static_cast<T*>(o), doc); }};
}

// A page that the window side names for a module whose factory does not exist in the module.
template <class T>
void Wunsch(CModulArbeit& arbeit, T& daten, int vorlage) {
  CObject* objekt = nullptr;
  if constexpr (std::is_base_of_v<CObject, T>) objekt = &daten;
  arbeit.seiten.push_back({objekt, &daten, vorlage});
}

std::vector<CModulArt> BaueArten() {
  std::vector<CModulArt> arten;
  arten.push_back(Art<CProjekt>("Projekt", ID_PROJEKT, [](CProjekt& p, CZenthorDoc& doc) {
    // The document takes the project back: it names an unnamed document after the project and
    // hands the site's height to the basic data.
    auto arbeit =
        std::make_unique<CKopie<CProjekt>>(p, std::make_unique<CProjekt>(p), [&doc](CProjekt& o, CProjekt& k, bool&) {
          // The heights the page looked up count only with an edit: a visit changes nothing.
          CProjekt ohneHoehen = k;
          ohneHoehen.m_dHoeheEmpfaenger = o.m_dHoeheEmpfaenger;
          ohneHoehen.m_dHoeheStandort = o.m_dHoeheStandort;
          if (ohneHoehen == o) {
            k.m_dHoeheEmpfaenger = o.m_dHoeheEmpfaenger;
            k.m_dHoeheStandort = o.m_dHoeheStandort;
          }
          return doc.UebernehmeProjektDialog(k);
        });
    // The project of a stored document is no new project, even when it was never taken over: the
    // page gives only a new one its date and running number.
    if (!doc.GetPathName().empty() && arbeit->Kopie().m_nEingabeStatus == CQUARNBase::EINGABE_NEU)
      arbeit->Kopie().m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
    Wunsch(*arbeit, arbeit->Kopie(), kProjekt);
    return arbeit;
  }));
  arten.push_back(
      Art<CAufBauE>("Aufbau", ID_AUFBAU, [](CAufBauE& a, CZenthorDoc& doc) { return OeffneAufbau(a, doc); }));
  arten.push_back(Art<CGrunddaten>("Grunddaten", ID_GRUNDDATEN, [](CGrunddaten& g, CZenthorDoc&) {
    auto arbeit = std::make_unique<CKopie<CGrunddaten>>(g, std::make_unique<CGrunddaten>(g),
                                                        [](CGrunddaten& o, CGrunddaten& k, bool&) {
                                                          const bool geaendert = o.UebernehmeKopie(k);
                                                          SetzeStatus(o);
                                                          return geaendert;
                                                        });
    Wunsch(*arbeit, arbeit->Kopie(), kGrunddaten);
    return arbeit;
  }));
  arten.push_back(Art<CAufRaum>("Aufstellraum", ID_AUFSTELLRAUM, [](CAufRaum& r, CZenthorDoc&) {
    auto arbeit =
        std::make_unique<CKopie<CAufRaum>>(r, std::make_unique<CAufRaum>(r), [](CAufRaum& o, CAufRaum& k, bool&) {
          const bool geaendert = KopiereZurueck(o, k);
          // A room supplied through its duct is faulty while the duct's resistances are.
          pages::RaumStatusMitLeitung(o, o.m_nEingabeStatus);
          return geaendert;
        });
    Wunsch(*arbeit, arbeit->Kopie(), kAufRaum);
    Wunsch(*arbeit, arbeit->Kopie().m_Leitung, kLuftLeitung);  // the duct page edits the copy's duct
    return arbeit;
  }));
  // The page of a multiple occupancy's rooms edits every room, whichever the tree item names.
  arten.push_back(Art<CAufRaum_MF>("Aufstellraum MF", ID_AUFSTELLRAUM,
                                   [](CAufRaum_MF&, CZenthorDoc& doc) { return OeffneRaeumeMF(doc); }));
  arten.push_back(Art<CWaerme>("Wärmeerzeuger", ID_WAERMEERZEUGER, [](CWaerme& w, CZenthorDoc& doc) {
    auto kopie = std::make_unique<CWaerme>(w.m_pAufBau);
    *kopie = w;
    auto arbeit = std::make_unique<CKopie<CWaerme>>(
        w, std::move(kopie),
        [](CWaerme& o, CWaerme& k, bool&) {
          const bool geaendert = o.UebernehmeKopie(k);
          SetzeStatus(o);
          return geaendert;
        },
        true);
    // A new heat generator of a multiple occupancy starts from the one before it.
    const CWaerme* vorgaenger = nullptr;
    for (int i = 1; i < doc.m_arrWaerme.GetSize(); ++i)
      if (doc.m_arrWaerme.Get(i) == &w) vorgaenger = doc.m_arrWaerme.Get(i - 1);
    arbeit->Kopie().ErzeugeSeiten(vorgaenger);
    return arbeit;
  }));
  arten.push_back(Art<CVerb>("Verbindungsstück", ID_VERBINDUNGSSTUECK, [](CVerb& v, CZenthorDoc&) {
    std::unique_ptr<CVerb> kopie = v.Bearbeiten();  // names its pages for the copy
    return std::make_unique<CKopie<CVerb>>(
        v, std::move(kopie), [](CVerb& o, CVerb& k, bool&) { return o.UebernehmeKopie(k); }, true);
  }));
  arten.push_back(Art<CSchorn>("Abgasanlage", ID_SCHORNSTEIN, [](CSchorn& s, CZenthorDoc& doc) {
    std::unique_ptr<CSchorn> kopie = s.Bearbeiten();
    CSchorn* abschnitt = kopie.get();
    auto arbeit = std::make_unique<CKopie<CSchorn>>(
        s, std::move(kopie), [](CSchorn& o, CSchorn& k, bool&) { return o.UebernehmeKopie(k); }, true);
    if (HatAbluftVentil(s, doc)) Wunsch(*arbeit, abschnitt->m_AbluftVentil, 400);  // the valves on the copy
    return arbeit;
  }));
  arten.push_back(Art<CAbgasAbluft>("Abluftöffnung", 0, OeffneAbgasAbluft));
  arten.push_back(Art<CNebenLuft>("Nebenluftvorrichtung", ID_NEBENLUFT, OeffneNebenLuft));
  arten.push_back(Art<CWTauscher>("Wärmetauscher", ID_WAERMETAUSCHER, OeffneWTauscher));
  // The chimney top's pages: the outlet on a copy of its own, then the head on the module's copy.
  struct CKopfArbeit : CModulArbeit {
    CSKopf& original;
    std::unique_ptr<CSKopf> kopf = std::make_unique<CSKopf>();
    CMuendung muendung;
    explicit CKopfArbeit(CSKopf& k) : original(k), muendung(k.m_Muendung) { *kopf = k; }
    bool Uebernehmen(bool&) override { return original.UebernehmeKopie(*kopf, muendung); }
    CModul* Nummeriert() override { return &original; }
  };
  arten.push_back(Art<CSKopf>("Schornsteinkopf", ID_SCHORNSTEINKOPF, [](CSKopf& k, CZenthorDoc&) {
    auto arbeit = std::make_unique<CKopfArbeit>(k);
    Wunsch(*arbeit, arbeit->muendung, kMuendung);
    Wunsch(*arbeit, *arbeit->kopf, kSKopf);
    return arbeit;
  }));
  return arten;
}

}  // namespace

const std::vector<CModulArt>& ModulArten() {
  static const std::vector<CModulArt> arten = BaueArten();
  return arten;
}

const CModulArt* ModulArt(const std::string& name) {
  for (const CModulArt& art : ModulArten())
    if (art.name == name) return &art;
  return nullptr;
}

std::unique_ptr<CModulArbeit> OeffneModul(const CModulArt& art, void* modul, CZenthorDoc& doc) {
  std::vector<CSeitenWunsch> seiten;
  CGuiHooks hooks = RegisterGuiHooks({});
  CGuiHooks sammeln = hooks;
  sammeln.erzeugeEingabeSeite = [&seiten](CObject* objekt, int vorlage) {
    seiten.push_back({objekt, dynamic_cast<CQUARNBase*>(objekt), vorlage});
    return true;
  };
  RegisterGuiHooks(sammeln);
  std::unique_ptr<CModulArbeit> arbeit;
  try {
    arbeit = art.oeffne(modul, doc);
  } catch (...) {
    RegisterGuiHooks(std::move(hooks));
    throw;
  }
  RegisterGuiHooks(std::move(hooks));
  if (arbeit) arbeit->seiten.insert(arbeit->seiten.end(), seiten.begin(), seiten.end());
  return arbeit;
}

std::unique_ptr<CZntDialog> CSeitenRegister::Erzeuge(int vorlage, CQUARNBase* daten) const {
  const auto it = m_Macher.find(vorlage);
  if (it == m_Macher.end()) return nullptr;
  return it->second(daten);
}

std::vector<int> CSeitenRegister::Vorlagen() const {
  std::vector<int> v;
  for (const auto& [vorlage, macher] : m_Macher) v.push_back(vorlage);
  return v;
}

CSeitenRegister StandardSeitenRegister() {
  CSeitenRegister reg;
  RegistriereAufbauSeiten(reg);
  RegistriereBauartSeiten(reg);
  RegistriereSchornsteinkopfSeite(reg);
  RegistriereWaermeSeiten(reg);
  RegistriereKennlinienSeiten(reg);
  RegistriereGrunddatenSeiten(reg);
  RegistriereZetaSeiten(reg);
  RegistriereMuendungsSeite(reg);
  RegistriereAbluftSeiten(reg);
  RegistriereWTauscherSeiten(reg);
  RegistriereNebenLuftSeiten(reg);
  RegistriereRaumSeitenMF(reg);
  return reg;
}
