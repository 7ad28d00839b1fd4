/*
 * Keeps one process-wide set of levels and copies pane 0's pair to and from a single saved slot,
 * so a second save replaces the first.
 */
#include "studies/niveis_paineis.h"

namespace qv {

NiveisPaineis& NiveisDaJanela() {
  static NiveisPaineis niveis;
  return niveis;
}

void SVSC2(NiveisPaineis& n) {
  n.NivelSalvoSV = n.NivelSV[0];
  n.NivelSalvoSC = n.NivelSC[0];
}

void SVSC(NiveisPaineis& n) {
  n.NivelSV[0] = n.NivelSalvoSV;
  n.NivelSC[0] = n.NivelSalvoSC;
}

}  // namespace qv
