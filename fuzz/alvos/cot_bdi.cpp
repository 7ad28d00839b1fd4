// The daily quote file's reader: every line is a record or a defect inside
// the line; a record written again reads back the same.
#include "agent/cot_bdi.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Steps one reader through the text until it reports Fim, then stops; each defect must carry a
// position and a reason, and each record must survive EscreveLinhaCotBdi followed by
// LeLinhaCotBdi. The seeds split their literals after \xA6 because a hex escape would otherwise
// swallow a following digit or letter A to F.
extern const std::vector<std::string> kSementesFuzz = {
    "PETR4\xA6" "ABCDEF\xA6" "20240103\xA6" "3810\xA6" "3850\xA6" "3870\xA6" "3790\xA6" "10\xA6" "5\xA6" "99\xA6"
    "00000000\r\n",
    "DOLAR\xA6" "20240103\xA6" "49512\r\n\r\nIBOV\xA6" "x\xA6" "2024\r\n",
    "\xA6\xA6\xA6\r\r\n\n",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  qv::LeitorCotBdi leitor(texto);
  qv::LinhaCotBdi l;
  qv::DefeitoCotBdi d;
  size_t passos = 0;
  for (;;) {
    const qv::LeitorCotBdi::Passo p = leitor.Proximo(l, d);
    if (p == qv::LeitorCotBdi::Passo::Fim) break;
    // Two bytes allow three steps and an empty text allows one, so a reader that stops advancing
    // aborts here instead of looping without end.
    if (++passos > tamanho + 1) std::abort();  // every step eats a line
    if (p == qv::LeitorCotBdi::Passo::Defeito) {
      // Line and column count from 1, and the column may stand one past the longest line.
      if (d.linha == 0 || d.coluna == 0 || d.coluna > qv::kMaxLinhaCotBdi + 1 || d.motivo.empty()) std::abort();
      continue;
    }
    qv::LinhaCotBdi volta;
    qv::DefeitoCotBdi dv;
    if (!qv::LeLinhaCotBdi(qv::EscreveLinhaCotBdi(l), volta, dv)) std::abort();
    if (volta.tipo != l.tipo || volta.papel != l.papel || volta.descricao != l.descricao || volta.data != l.data ||
        volta.abert != l.abert || volta.fech != l.fech || volta.max != l.max || volta.min != l.min ||
        volta.vol != l.vol || volta.neg != l.neg || volta.reais != l.reais || volta.venc != l.venc ||
        volta.valorDolar != l.valorDolar)
      std::abort();
  }
  return 0;
}
