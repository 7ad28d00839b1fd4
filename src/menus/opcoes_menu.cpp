#include "menus/opcoes_menu.h"

namespace qv {

const std::vector<OpcaoMenu>& OpcoesMenu() {
  using enum DecideOpcao;
  static const std::vector<OpcaoMenu> opcoes = {
      {"mnuFundoPreto", -1, "Pref", "CorFundo%n-1", "True", "False", true, PelaMarca},
      {"mnuFundoVerdeVermelho", -1, "Pref", "CorFundoIndicador%n-1", "True", "False", true, PelaMarca},
      {"mnuLVertIntra", -1, "Pref", "FundoIntraVert", "", "1", true, PeloValor},
      // "off" here means switched off; for mnuDireitaEsquerda below it means on.
      {"mnuSemAfter", -1, "Pref", "SemAfterB", "", "off", true, PelaMarca},
      {"mnuLoteBovespa", -1, "Pref", "LoteBovespa", "", "1", true, PeloValor},
      {"mnuUsaTemp", -1, "UsaTempLayout", "Temp", "", "NO", true, PeloValor},
      {"mnuAbreSugest", -1, "Pref", "AbreSugest2", "", "1", true, PeloValor},
      {"mnuUltLayout", -1, "Pref", "mnuUltLayout", "on", "", false, PelaMarca},
      {"mnuVincular", 0, "Pref", "mnuVincular(0)", "on", "", false, PelaMarca},
      {"mnuVincular", 1, "Pref", "mnuVincular(1)", "on", "", false, PelaMarca},
      {"mnuDireitaEsquerda", -1, "Pref", "DireitaEsquerda", "off", "", false, PelaMarca},
      {"mnuILenta", -1, "Pref", "ILenta", "ok", "", false, PelaMarca},
      {"mnuNetAntiga", -1, "Pref", "NetAntiga5", "OK", "", false, PeloValor},
      // The chart window's display and data preferences.
      {"mnuAtFech", -1, "Pref", "AtFech", "1", "", false, PelaMarca},
      {"mnuComprVend", -1, "Pref", "ComprVend", "True", "False", false, PelaMarca},
      {"mnuCorSombra", -1, "Pref", "CorSombra", "True", "False", true, PelaMarca},
      {"mnuCorVolume", -1, "Pref", "CorVolume", "1", "", false, PelaMarca},
      {"mnuCotad", -1, "Pref", "Cotad", "", "off", true, PelaMarca},
      {"mnuJanelasConfig", -1, "Pref", "JanelasConfig", "on", "", false, PeloValor},
      {"mnuDolarUlt", -1, "Pref", "DolarUlt", "True", "False", false, PelaMarca},
      {"mnuFundoIntra", -1, "Pref", "FundoIntra", "True", "False", true, PelaMarca},
      {"mnuFundoLO", -1, "Pref", "CorFundoLO-%n", "True", "False", true, PelaMarca},
      {"mnuCoresMFN", 3, "Pref", "NotNavWeb3", "on", "", false, PeloValor},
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
