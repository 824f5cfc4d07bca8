// The document's answers to the numbered queries of the modules. Only the facts the document
// itself holds are answered here; facts about module arrays answer 0 until those arrays exist.
#include "calc/document_query.h"
#include "document/calc_document.h"

namespace {

std::intptr_t DoubleAntwort(double v) {
  // The answer is read at once by the caller (QueryDocumentDouble), as the query contract says.
  static double wert = 0.0;
  wert = v;
  return reinterpret_cast<std::intptr_t>(&wert);
}

}  // namespace

std::intptr_t CZenthorDoc::QueryFact(int code, std::intptr_t a1, std::intptr_t a2) {
  (void)a2;
  switch (code) {
    case 1:
      return m_AufBau.GetLage() != 0 ? 1 : 0;
    case DQ_MEHRFACHBELEGUNG:
      return IsMehrfach() ? 1 : 0;
    case 13:
      return m_nDateiArtVorgabe;
    case DQ_RAUMLUFTUNABHAENGIG:
      return m_AufBau.m_Zuluft.m_nWert != 0 ? 1 : 0;
    case 16: {
      const auto c = m_AufBau.GetAnordnung();
      return (c == 0x20001130u || c == 0x20001230u) ? 1 : 0;
    }
    case 18:
      m_bBerechnet = 0;
      SetBerechnet(0);
      return 0;
    case 21:
      SetModifiedFlag(true);
      if (a1 != 0 && GetEinschraenkung() == 1) GetGrunddaten().SetzeVorschlaege();
      return 0;
    case DQ_DOKUMENT:
      return reinterpret_cast<std::intptr_t>(this);
    case DQ_KONDENSATION:
      return m_nKondensation;
    case DQ_AUFBAU:
      return reinterpret_cast<std::intptr_t>(&m_AufBau);
    case DQ_GASKONSTANTE:
      return m_nGaskonstante;
    case DQ_MAX_SCHRITTWEITE:
      return DoubleAntwort(m_dMaxDistance);
    case DQ_WANDSCHICHTEN:
      return m_nSchichten;
    case 82:
      m_nBildNr = static_cast<std::int32_t>(a1);
      return 0;
    case DQ_EINFACHBELEGUNG_SETZEN: {
      const std::intptr_t vorher = m_nBelegungsArt;
      m_AufBau.m_Belegungen.m_nWert = 1;
      m_nBelegungsArt = 0;
      return vorher;
    }
    case DQ_MEHRFACHBELEGUNG_SETZEN: {
      const std::intptr_t vorher = m_nBelegungsArt;
      m_nBelegungsArt = 1;
      if (a1 > 1 && a1 <= CAufBauE::MAX_BELEGUNGEN) m_AufBau.m_Belegungen.m_nWert = static_cast<std::int16_t>(a1);
      return vorher;
    }
    case 87:
      m_nAnzeigeOption = static_cast<std::int32_t>(a1);
      return 0;
    case 91:
      return 0;
    case DQ_AUFBAU_LEER:
      return m_AufBau.IsLeer() ? 1 : 0;
    case DQ_DINKORREKTUR:
      return m_bDinKorrektur ? 1 : 0;
    case 95:
      return m_nMaxIteration;
    default:
      return 0;
  }
}
