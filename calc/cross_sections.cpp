#include "calc/cross_sections.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "calc/document_query.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

std::shared_ptr<CQuerschnittTabelle>& Tabelle() {
  static std::shared_ptr<CQuerschnittTabelle> t;
  return t;
}

// Values longer than this are cut, as the settings reader of the lists always did.
constexpr std::size_t kMaxWertLaenge = 80;

// The number text of one list value: decimal comma as point, surrounding blanks removed.
std::string Normalisiere(std::string wert) {
  if (wert.size() > kMaxWertLaenge) wert.resize(kMaxWertLaenge);
  std::replace(wert.begin(), wert.end(), ',', '.');
  return plat::Trim(wert);
}

std::string PaarText(const std::pair<double, double>& p) { return plat::Format("%f%f", p.first, p.second); }

// The lists belong to the program, not to a document, so the text takes the report path of a
// module without a document (the application's message hook).
void MeldeKeinSpeicher() {
  std::string text = LoadString(57645);
  if (text.empty()) text = "Programm bekommt vom System kein Speicher mehr !";
  KeinDokument().MeldeBenutzer(text, MB_OK | MB_ICONSTOP);
}

// Reads the values of `prefix` and hands each non-empty text to `nimm`; stops at the first empty
// value or when memory runs out.
template <class F>
int LeseWerte(const std::string& prefix, F nimm) {
  const std::string datei = InnentabPfad();
  int n = 0;
  try {
    for (int i = 1;; ++i) {
      std::string wert = plat::GetPrivateProfileString("INNENTAB", prefix + std::to_string(i), "", datei);
      wert = Normalisiere(wert);
      if (wert.empty()) break;
      nimm(wert);
      ++n;
    }
  } catch (const std::bad_alloc&) {
    MeldeKeinSpeicher();
  }
  return n;
}

}  // namespace

std::string QuerschnittSchluessel(long sysnr, int qform, double weite1, double weite2) {
  return plat::Format("%5ld%2d%5.3f%5.3f", sysnr, qform, weite1, weite2);
}

bool CQuerschnittListe::Suche(long sysnr, int qform, double weite1, double weite2, CQuerschnittZeile& zeile) const {
  const std::string key = QuerschnittSchluessel(sysnr, qform, weite1, weite2);
  for (const CQuerschnittZeile& z : m_Zeilen) {
    if (QuerschnittSchluessel(z.sysnr, z.qform, z.weite1, z.weite2) == key) {
      zeile = z;
      return true;
    }
  }
  return false;
}

std::vector<CQuerschnittZeile> CQuerschnittListe::ZeilenDesSystems(long sysnr) const {
  std::vector<CQuerschnittZeile> r;
  for (const CQuerschnittZeile& z : m_Zeilen)
    if (z.sysnr == sysnr) r.push_back(z);
  return r;
}

std::vector<CQuerschnittZeile> CQuerschnittListe::ZeilenMitForm(long sysnr, int qform) const {
  std::vector<CQuerschnittZeile> r;
  for (const CQuerschnittZeile& z : m_Zeilen)
    if (z.sysnr == sysnr && z.qform == qform) r.push_back(z);
  std::stable_sort(r.begin(), r.end(), [](const CQuerschnittZeile& a, const CQuerschnittZeile& b) {
    return a.weite1 != b.weite1 ? a.weite1 < b.weite1 : a.weite2 < b.weite2;
  });
  return r;
}

std::shared_ptr<CQuerschnittTabelle> SetQuerschnittTabelle(std::shared_ptr<CQuerschnittTabelle> tabelle) {
  std::shared_ptr<CQuerschnittTabelle> alt = std::move(Tabelle());
  Tabelle() = std::move(tabelle);
  return alt;
}

CQuerschnittTabelle* GetQuerschnittTabelle() { return Tabelle().get(); }

CStandardInnenmasse& StandardInnenmasse() {
  static CStandardInnenmasse listen;
  return listen;
}

void FreigebenStandardInnenmasse() {
  CStandardInnenmasse& l = StandardInnenmasse();
  l.rund.clear();
  l.rund.shrink_to_fit();
  l.quadrat.clear();
  l.quadrat.shrink_to_fit();
  l.oval.clear();
  l.oval.shrink_to_fit();
  l.geladen = false;
}

std::string InnentabPfad() {
  std::string name = plat::GetProfileString("INNENTAB", "DatName", "INNENTAB");
  std::replace(name.begin(), name.end(), '\\', '/');
  if (std::filesystem::path(name).filename().string().find('.') == std::string::npos) name += ".INI";
  if (name.empty() || name[0] != '/') name = plat::ProgramFolder() + "/" + name;
  return plat::NormalizePath(name);
}

int LeseInnentab(const std::string& prefix, std::vector<double>& liste) {
  liste.clear();
  const int n = LeseWerte(prefix, [&](const std::string& wert) { liste.push_back(plat::AtoF(wert)); });
  std::sort(liste.begin(), liste.end());
  return n;
}

int LeseInnentab(const std::string& prefix, std::vector<std::pair<double, double>>& liste) {
  liste.clear();
  const int n = LeseWerte(prefix, [&](const std::string& wert) {
    const std::size_t x = wert.find_first_of("xX");
    const double a = plat::AtoF(wert.substr(0, x));
    const double b = x == std::string::npos ? 0.0 : plat::AtoF(wert.substr(x + 1));
    liste.emplace_back(a, b);
  });
  // Ordered by their text, as the list box that offers them sorts.
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return PaarText(a) < PaarText(b); });
  return n;
}
