// The robot manager's layout files: any bytes give the whole set-up or the
// first bad spot, and a set-up read, written again, reads back the same.
// The bytes go to the file reader (Base64) and to the reader of the decoded
// text, so mutations reach the tokens as well as the encoding.
#include "robos/layout_vx.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

qv::LayoutVX Semente() {
  qv::LayoutVX l;
  for (int j = 0; j < qv::kGruposVX; ++j) {
    l.grupos[j].l2Nome = std::string(1, static_cast<char>('A' + j));
    l.grupos[j].l2Loss = l.grupos[j].fLoss = "-1500";
    l.grupos[j].l2Gain = l.grupos[j].fGain = "2000";
  }
  l.grupos[0].visivel = true;
  auto robo = [&](int i, const char* estudo, const char* nome, const char* papel, const char* qtde) {
    qv::RoboLayoutVX& r = l.robos[i];
    r.visivel = true;
    r.rEstudo = estudo;
    r.lNome = r.rNome = nome;
    r.rPapel = std::string(papel) + "Z26";
    r.rQtde = qtde;
    r.lAtQt = std::string(1, papel[0]) + qtde;
    r.rSF = "A";
    r.l2N = "A";
    r.rAjusteE = "10";
    r.rAjusteS = "Pré-Envio";
    r.rSG = "350";
    r.rSGf = "Nenhum";
    r.rSL = "1000";
    r.rTimer = "5";
    r.rAjusteT = "10";
    r.r16h = "Não";
    r.rZerar = 1;
  };
  robo(0, "VX 2", "VX2N12A10G350", "WIN", "5");
  robo(7, "VX Light", "VXLP12A10G350", "IND", "10");
  l.robos[9].visivel = true;
  l.robos[9].lAtQt = "10";
  l.chkEscudo = true;
  l.txtEscudo = "2.500";
  l.optStats = 2;
  l.tagTimerEnt = "1";
  l.cboTimerEnt = 15;
  l.txtAjusteTimerEnt = "10";
  return l;
}

std::vector<std::string> Sementes() {
  const qv::LayoutVX cheio = Semente();
  const qv::LayoutVX vazio;
  return {qv::ArquivoLayoutVX(cheio), qv::TextoLayoutVX(cheio), qv::ArquivoLayoutVX(vazio),
          qv::TextoLayoutVX(vazio)};
}

void Confere(const qv::LeituraLayoutVX& lido) {
  if (!lido.layout) {
    if (lido.erro.empty()) std::abort();
    return;
  }
  const qv::LeituraLayoutVX de_novo = qv::LeArquivoLayoutVX(qv::ArquivoLayoutVX(*lido.layout));
  if (!de_novo.layout || !(*de_novo.layout == *lido.layout)) std::abort();
  const qv::LeituraLayoutVX do_texto = qv::LeTextoLayoutVX(qv::TextoLayoutVX(*lido.layout));
  if (!do_texto.layout || !(*do_texto.layout == *lido.layout)) std::abort();
}

}  // namespace

extern const std::vector<std::string> kSementesFuzz = Sementes();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  Confere(qv::LeArquivoLayoutVX(bytes));
  Confere(qv::LeTextoLayoutVX(bytes));
  return 0;
}
