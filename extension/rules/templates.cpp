// Chimney templates: a template text (root SCHORNTEMPLATE with one SCHORN and one VERBIND tag, each
// with SYSTEM, DURCHM [mm] and LAENGE [m]) and the option lines of the options sheet become one
// chimney section and one connecting-piece section with their articles, as a calculation would
// give them: the fitting at the foot, the base package of the system, pipes for the rest of the
// length, seals and the fire-protection adhesive.
#include <string>

#include "extension/converter.h"
#include "extension/options.h"
#include "extension/rules/base_package_support.h"
#include "extension/rules/template_texts.h"
#include "extension/runtime.h"

namespace {

// Tender systems for which a template builds a chimney section.
bool VorlagenSystem(double s) {
  for (const double n : {60, 76, 80, 100, 110, 180, 185, 190, 200, 300, 310, 320})
    if (s == n) return true;
  return false;
}

struct VorlagenTeil {
  double sys = 0;     // tender system number
  double durchm = 0;  // [mm]
  double laenge = 0;  // [m]
};

// SYSTEM, DURCHM and LAENGE of the current SCHORN or VERBIND tag, with the defaults of an absent
// option.
VorlagenTeil LiesTeil(double laengeVorgabe) {
  return {nGetTagNumOption("SYSTEM", 1), nGetTagNumOption("DURCHM", 200), nGetTagNumOption("LAENGE", laengeVorgabe)};
}

}  // namespace

void CSP_Zenth2VELK::vGetTemplateString(std::string vorlage, std::string optionZeilen) {
  m_nAnzAbschnitte = 1;
  m_nAnzBelegungen = 1;
  m_nAnzZuege = 1;
  m_bSchacht = 1;
  m_nAufsatz = 0;
  vClearVELK();

  VorlagenTeil schorn, verbind;  // 0, 0, 0 while the tag is missing
  double pos = 0;
  std::string name;
  if (nReadTag(vorlage, pos) == 1) vTagName(name);
  if (name == "SCHORNTEMPLATE" && nIsEndTag() == 0) {
    while (nReadTag(vorlage, pos) == 1) {
      vTagName(name);
      if (nIsEndTag() != 0) break;
      if (name == "SCHORN")
        schorn = LiesTeil(optionen::kSchornLaengeVorgabe);
      else if (name == "VERBIND")
        verbind = LiesTeil(10);
      else
        break;
    }

    // Option lines: every tag, in order; a later line of the same tag overrides an earlier one.
    std::string erwPaket;
    bool umlenkGelesen = false;  // the air-flue lines (roof, deflections, boiler) are present
    bool lasKessel = false;      // the air-flue boiler line was read and holds the boiler kind
    pos = 0;
    while (nReadTag(optionZeilen, pos) == 1) {
      vTagName(name);
      vGetTagOption("ERWPAKET", erwPaket);
      if (name == "SCHORN") {
        m_nZweitePruef = nGetTagNumOption("ZWEITE_PRUEFOEFFNUNG", 0);
        m_bSchleifung = nGetTagNumOption("SCHLEIFUNG", 0) != 0;
        m_nErwPaket = erwPaket == "FU" ? 1 : erwPaket == "DD" ? 2 : 0;
      } else if (name == "KESSEL") {
        // The air-flue boiler comes right after the deflections; the boiler page's line that
        // follows it holds only its default then, so the air-flue choice prevails.
        if (!lasKessel) {
          m_nKesselArt = nGetTagNumOption("ART", 1);
          m_nKesselDurchm = 700;
          lasKessel = umlenkGelesen;
        }
      } else if (name == "NURTORVEL") {
        m_nNurTorvel = nGetTagNumOption("TORVEL", 0);
      } else if (name == "BRENNSTOFF") {
        m_bBrennstoff = nGetTagNumOption("ART", 0) != 0;
      } else if (name == "ABGTEMP") {
        m_nAbgasTemp = nGetTagNumOption("TW", 0);
      } else if (name == "DACH") {
        m_nDachForm = nGetTagNumOption("FORM", 0);
        m_nDachFarbe = nGetTagNumOption("FARBE", 0);
        m_nDachAuflage = nGetTagNumOption("AUFLAGE", 0);
      } else if (name == "UMLENK") {
        m_nB45 = nGetTagNumOption("B45", 0);
        m_nPW = nGetTagNumOption("PW", 0);
        m_nPWM = nGetTagNumOption("PWM", 0);
        umlenkGelesen = true;
      } else if (name == "TERMINAL") {
        m_nTerminalFarbe = nGanz(nGetTagNumOption("FARBE", 0));
      } else if (name == "DACHDURCHFUEHRUNG") {
        m_nDDArt = nGetTagNumOption("ART", 0);
      } else if (name == "DDFARBE") {
        m_nDDFarbe = nGetTagNumOption("FARBE", 0);
      } else if (name == "WANDABSTAND") {
        m_nWandabstand = nGetTagNumOption("ABSTAND", 50);
      } else if (name == "DECKE") {
        m_nDeckeMaterial = nGetTagNumOption("MATERIAL", 0);
      } else if (name == "DORVIK_EINTRITT") {
        m_bLuftEintritt = nGetTagNumOption("ART", 0) == 0;
      } else if (name == "L30L90") {
        m_nL30L90 = nGetTagNumOption("L", 0);
      } else if (name == "SLV_ABDECKUNG") {
        m_nAbdeckung = nGanz(nGetTagNumOption("AUSFUEHRUNG", 0));
      } else if (name == "SLV_KONZENTRICH") {
        m_nTerminalFarbe = nGanz(nGetTagNumOption("FARBEMUENDUNG", 0));
        m_nDDFarbe = nGetTagNumOption("FARBEDURCHFUEHRUNG", 0);
        m_nDDArt = nGetTagNumOption("ARTDACHDURCHFUEHRUNG", 0);
        m_nUeberSchacht = nGanz(nGetTagNumOption("UEBERSCHACHT", 0));
        m_nOberflaeche = nGanz(nGetTagNumOption("OBERFLAESCHE", 0));
      }
    }

    m_nVorausVerbSys = verbind.sys;
    if (verbind.sys == 60) m_bLAS = 1;
    vTemplateSchorn(schorn.sys, schorn.durchm, schorn.laenge, verbind.sys, verbind.durchm);
    vTemplateVerbind(verbind.sys, verbind.durchm, verbind.laenge, schorn.sys, schorn.durchm);
  }

  if (m_nKesselAnschlussAnz != m_nAnzBelegungen && (m_bLAS == 1 || verbind.sys == 60) && m_nVerbAbschnAnz > 0)
    vMeldung(VorlagenText(m_nAnzBelegungen != 1 ? 15 : 11));
  if (m_nWandabstand > 300) vMeldung(VorlagenText(16));
  vVELKAufbaudaten(m_nTemplateAufbau == 0 || m_nTemplateAufbau == 1, m_nAussen != 1, m_bSchacht == 1, m_nAufsatz == 1,
                   m_bLetzterAbzweig == 0 ? 1 : 0, m_bSchleifung, m_nZweitePruef == 1, m_bEinzelbelegung, 0, 0);
  vVELKZeichnen();
}

void CSP_Zenth2VELK::vTemplateSchorn(double s, double d, double L, double vs, double /*vd*/) {
  m_bAbzweigUebergang = false;
  m_nStossAnz = 0;
  m_bTypFU = m_nErwPaket == 1 ? 1 : 0;
  m_bTypAL = m_nErwPaket == 1 ? 0 : 1;
  if (!VorlagenSystem(s) || d == 0 || L == 0) return;

  m_nAktSysNr = s;
  m_nAktDurchm = d;
  m_nGestreckt = m_nRestlaenge = m_nHges = L * 1000;
  const double ab = nNewAbschnitt();
  m_nAktAbschnNr = ab;
  vSetAbschnitt(ab, s, d, VorlagenText(8));
  m_nAbschnAngelegt += 1;
  m_nAbzweigAnz = 0;
  m_nPos = 1;

  // The fitting at the foot of the chimney.
  auto abzweig = [&] { vInsertAbzweige(ab, 1, s, 87, d, 0); };
  auto winkel = [&](const char* bezeichnung) {
    vInsertKnick(ab, 1, s, 87, d, 0, bezeichnung, 0);
    m_bLetzterAbzweig = 0;
  };
  const int sys = static_cast<int>(s);
  if (sys == 76 || sys == 110 || sys == 100 || sys == 180) {
    m_nAussen = 0;
    m_nTemplateAufbau = 0;
    m_bSchacht = 1;
  }
  switch (sys) {
    case 80:
      m_nAussen = 1;
      m_bSchacht = 0;
      m_nTemplateAufbau = 2;
      if (m_bTypFU == 1) {
        if (!(d >= 113 && d <= 180)) abzweig();
        m_bLetzterAbzweig = 1;
      } else {
        if (!(d >= 80 && d <= 180)) vInsertKnick(ab, 1, s, 87, d, 0, "Winkel W87°", 0);
        m_bLetzterAbzweig = 0;
      }
      break;
    case 76:
      if (m_bLAS == 1)
        abzweig();
      else if (d > 200) {
        if (m_bTypAL == 1)
          winkel("Winkel W87°");
        else
          abzweig();
      }
      break;
    case 110: abzweig(); break;
    case 200:
      if (m_bLuftEintritt) {
        abzweig();
        m_bLetzterAbzweig = 1;
      } else {
        winkel("Winkel W87°");
      }
      break;
    case 310:
      if (m_nGestreckt < 10000) winkel("Stützbogen");
      break;
    case 320: winkel("Prüfwinkel PW87°"); break;
    default: break;
  }
  m_bGrundFitting = true;

  if (m_bSchleifung) {
    if (sys == 76) vInsertKnick(ab, 2, 76, 30, d, d, "Winkel 0-30°", 0);
    if (sys == 80) {
      vInsertKnick(ab, 2, 80, 30, d, d, "Winkel 30°", 0);
      m_nStossAnz += 2;
    }
    m_nBogenAnz += 2;
  }

  switch (sys) {
    case 80:
      if (vs != 76 && vs != 80) vInsertUebergang(vs, ab, 80, d);
      vGrundbauPasmir(ab, 1, s, d);
      break;
    case 76: vGrundbauDolvex(ab, 1, s, d); break;
    case 60:
      if (m_nB45 > 0) vInsertKnick(ab, m_nB45, 60, 45, d, 0, "Bogen 45°", 0);
      if (m_nNurTorvel == 1) vInsertLASKesselAnschluss(1);
      vGrundbauTorvel(ab, 1, s, d);
      break;
    case 100: vGrundbauKeldrixPRO(ab, 1, s, d); break;
    case 110: vGrundbauKeldrixSL(ab, 1, s, d); break;
    case 180: vGrundbauZIROPlus(ab, 1, s, d); break;
    case 185: vGrundbauZIROUnterdruck(ab, 1, s, d); break;
    case 190: vGrundbauZIROUeberdruck(ab, 1, s, d); break;
    case 200: vGrundbauDORVIK(ab, 1, s, d); break;
    case 300: vGrundbauSelvo_flex(ab, 1, s, d); break;
    case 310: vGrundbauSelvo_starr(ab, 1, s, d); break;
    case 320: vGrundbauSelvo_konzentrisch(ab, 1, s, d); break;
    default: break;
  }

  nRohrEinfg(ab, L * 1000, m_nRestlaenge, m_nGestreckt, 0, 0, d);
  if (m_bTypAL == 1 || m_bLAS == 1) vInsertDichtungen(ab, s, d, m_nStossAnz);
  if (sys == 180 || sys == 185 || sys == 190) {
    vInsertBrandschutzkleber(ab, s, d, m_nBrandschutzAnz);
    if (sys == 180) vInsertSchachtelemente(ab, 180, d, L);
  }
}

void CSP_Zenth2VELK::vTemplateVerbind(double v, double vd, double vL, double s, double d) {
  m_nStossAnz = 0;
  if (v == -1) {
    // No connecting piece: a Pasmir chimney starts at its transition from the Dolvex boiler side.
    if (s == 80) {
      vInsertUebergang(76, 1, 80, d);
      m_nStossAnz -= 1;
      if (m_bTypAL == 1) vInsertDichtungen(1, 80, d, 1);
    }
    return;
  }
  if (vd == 0 || vL == 0) return;

  m_nAktSysNr = v;
  m_nAktDurchm = vd;
  m_nGestreckt = m_nRestlaenge = vL * 1000;
  const double ab = nNewAbschnitt();
  m_nAktAbschnNr = ab;
  vSetAbschnitt(ab, v, vd, VorlagenText(9));
  m_nAbschnAngelegt += 1;
  m_nVerbAbschnAnz += 1;

  if (v != s && bIsGrundpaket() && m_bPasmirGrundAL != 1 && m_bPasmirGrundSonst != 1) {
    vInsertUebergang(v, 1, s, d);
    m_nStossAnz -= 1;
    vInsertDichtungen(1, s, d, 1);
  }

  switch (nGanz(v)) {
    case 80:
      if (vd > 180) vInsertUebergang(76, s == 80 ? 1 : ab, 80, vd);
      vKesselAnschluss(ab, vd);
      break;
    case 76: {
      const std::string var = sVariante(76, vd);
      vArtikelFromDB(ab, grundbau::Nr(76, "VS-Revisionsbogen", 87, vd, var), 1, 1);
      if (d > vd) vErweiterung(vd, 76, d, ab);
      if (d < vd) vReduzierung(vd, 76, d, ab);
      const std::string element = grundbau::Nr(76, "Anschlusselement", 400, vd, var);
      vArtikelFromDB(ab, element, 1, 0);
      m_nRestlaenge -= nGetMasz(element, "NL");
      if (m_bTypAL == 1) m_nStossAnz += 1;
      vKesselAnschluss(ab, vd);
      break;
    }
    case 60:
      vInsertKnick(ab, 1, 60, 87, vd, 0, "Prüfwinkel 87° PW", 1);
      vGrundbauTorvelVerbstueck(ab, 1, 60, vd);
      break;
    case 310: vGrundbauSelvo_starrVerbstueck(ab, 1, 310, vd); break;
    case 320: vGrundbauSelvo_konzentrischVerbstueck(ab, 1, 320, vd); break;
    default: break;
  }

  nRohrEinfg(ab, vL * 1000, m_nRestlaenge, m_nGestreckt, 0, 0, vd);
  if (m_bTypAL == 1) vInsertDichtungen(ab, v, vd, m_nStossAnz);
}
