#include "menus/opcoes_menu.h"

#include "common/chaves_config.h"

namespace qv {

const std::vector<OpcaoMenu>& OpcoesMenu() {
  using enum DecideOpcao;
  const std::string pref(kSecaoPref);
  static const std::vector<OpcaoMenu> opcoes = {
      {"mnuFundoPreto", -1, pref, "CorFundo%n-1", "True", "False", true, PelaMarca},
      {"mnuFundoVerdeVermelho", -1, pref, "CorFundoIndicador%n-1", "True", "False", true, PelaMarca},
      {"mnuLVertIntra", -1, pref, "FundoIntraVert", "", "1", true, PeloValor},
      // "off" here means switched off; for mnuDireitaEsquerda below it means on.
      {"mnuSemAfter", -1, pref, "SemAfterB", "", "off", true, PelaMarca},
      {"mnuLoteBovespa", -1, pref, "LoteBovespa", "", "1", true, PeloValor},
      {"mnuUsaTemp", -1, "UsaTempLayout", "Temp", "", "NO", true, PeloValor},
      {"mnuAbreSugest", -1, pref, "AbreSugest2", "", "1", true, PeloValor},
      {"mnuUltLayout", -1, pref, "mnuUltLayout", "on", "", false, PelaMarca},
      {"mnuVincular", 0, pref, "mnuVincular(0)", "on", "", false, PelaMarca},
      {"mnuVincular", 1, pref, "mnuVincular(1)", "on", "", false, PelaMarca},
      {"mnuDireitaEsquerda", -1, pref, "DireitaEsquerda", "off", "", false, PelaMarca},
      {"mnuILenta", -1, pref, "ILenta", "ok", "", false, PelaMarca},
      {"mnuNetAntiga", -1, pref, "NetAntiga5", "OK", "", false, PeloValor},
      // The chart window's display and data preferences.
      {"mnuAtFech", -1, pref, "AtFech", "1", "", false, PelaMarca},
      {"mnuComprVend", -1, pref, "ComprVend", "True", "False", false, PelaMarca},
      {"mnuCorSombra", -1, pref, "CorSombra", "True", "False", true, PelaMarca},
      {"mnuCorVolume", -1, pref, "CorVolume", "1", "", false, PelaMarca},
      {"mnuCotad", -1, pref, "Cotad", "", "off", true, PelaMarca},
      {"mnuJanelasConfig", -1, pref, "JanelasConfig", "on", "", false, PeloValor},
      {"mnuDolarUlt", -1, pref, "DolarUlt", "True", "False", false, PelaMarca},
      {"mnuFundoIntra", -1, pref, "FundoIntra", "True", "False", true, PelaMarca},
      {"mnuFundoLO", -1, pref, "CorFundoLO-%n", "True", "False", true, PelaMarca},
      {"mnuCoresMFN", 3, pref, "NotNavWeb3", "on", "", false, PeloValor},
  };
  return opcoes;
}

const OpcaoMenu* OpcaoDoItem(std::string_view item, int indice) {
  for (const OpcaoMenu& o : OpcoesMenu())
    if (o.item == item && o.indice == indice) return &o;
  return nullptr;
}

std::string ChaveOpcao(const OpcaoMenu& o, int janela) {
  std::string chave = o.chave;
  if (const size_t p = chave.find("%n"); p != std::string::npos) chave.replace(p, 2, std::to_string(janela));
  return chave;
}

bool LigadaPeloValor(const OpcaoMenu& o, std::string_view valor) {
  if (valor.empty()) return o.padrao;
  if (valor == o.ligado) return true;
  if (valor == o.desligado) return false;
  // A text of neither kind: the option whose "on" is the empty text reads
  // any other text as off, the others read it as on.
  return !o.ligado.empty();
}

TrocaOpcao TrocaDeOpcao(const OpcaoMenu& o, bool marcado, std::string_view armazenado) {
  TrocaOpcao t;
  if (o.decide == DecideOpcao::PelaMarca) {
    t.marca = !marcado;
    t.grava = t.marca ? o.ligado : o.desligado;
    return t;
  }
  // By the stored value: the empty text gives way to the option's other
  // text, any other text to the empty one.
  t.grava = armazenado.empty() ? (o.ligado.empty() ? o.desligado : o.ligado) : std::string();
  t.marca = LigadaPeloValor(o, t.grava);
  return t;
}

}  // namespace qv
