/*
 * Translates a number by its origin in nested switches, where the same number can lead to
 * different topics depending on `art`.
 */
#include "tender/ui/core/help_topics.h"

namespace velkui {

int HilfeThema(HilfeArt art, int nummer) {
  switch (art) {
    // Zero, a request without a context, leads to topic 1.
    case HilfeArt::Kontext: return nummer == 0 ? 1 : nummer;
    case HilfeArt::Befehl:
      switch (nummer) {
        case 32777: return 56;
        case 32779: return 45;
        case 32780: return 48;
        case 32781: return 85;
        case 32786: return 49;
        case 32787: return 57;
        case 32788: return 68;
        case 57600: return 6;
        case 57601: return 5;
        case 57603: return 38;
        case 57664: return 1;
        default: return nummer;
      }
    case HilfeArt::Fensterbereich: return nummer == 2 || (nummer >= 8 && nummer <= 17) ? 1 : nummer;
    case HilfeArt::Steuerung:
      if (nummer == kWerkzeugleistenId) return 5;
      if (nummer == kStatusleistenId || nummer == kLeistenrahmenId) return 1;
      return nummer;
  }
  // Reached only if `art` holds a value outside the enumeration; the number then passes unchanged.
  return nummer;
}

}  // namespace velkui
