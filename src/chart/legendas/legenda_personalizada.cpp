// The line of the custom study drawn over the price pane, and the end of the
// legend pass.
#include "chart/legendas/legendas.h"
#include "chart/carga/chaves_grafico.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

namespace qv {
namespace {

// fVar1 to fVar4 from the first four "_"-separated values after "{[" of a
// pane study text; a value that is not a number stays 0.
std::array<double, 4> VariaveisDoSlot(std::string_view slot) {
  std::array<double, 4> v{};
  const size_t ini = slot.find("{[");
  if (ini == std::string_view::npos) return v;
  std::string_view resto = slot.substr(ini + 2);
  for (size_t i = 0; i < v.size(); ++i) {
    const size_t fim = resto.find('_');
    const std::string_view campo = resto.substr(0, fim);
    if (auto x = LeNumero(campo)) v[i] = *x;
    if (fim == std::string_view::npos) break;
    resto.remove_prefix(fim + 1);
  }
  return v;
}

std::string SemDoisPontos(std::string texto) {
  for (size_t pos; (pos = texto.find(": ")) != std::string::npos;) texto.erase(pos, 2);
  return texto;
}

}  // namespace

void LegendaEstudoPersonalizado(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const int16_t marca = p.linha;

  std::string slot;
  p.Passo([&] {
    slot = c.j.config.Le(kAplicacao, kSecaoLegendaP2_3, std::to_string(p.NumJanela()) + "-1");
  });
  for (int m = 3; m <= 9; ++m) {
    for (const ItemMenu& item : c.j.menus.mnuEstPers[m]) {
      const std::string& legenda = item.legenda;
      if (legenda.empty() || slot.find(legenda + "{") == std::string::npos) continue;
      p.Passo([&] { p.e.fVar = VariaveisDoSlot(slot); });

      std::string texto = SemDoisPontos(legenda) + " (";
      for (double v : p.e.fVar)
        if (v != 0) texto += TextoNumero(v) + ", ";
      if (texto.ends_with(", ")) texto.replace(texto.size() - 2, 2, ")");
      if (texto.ends_with(" (")) texto.resize(texto.size() - 2);

      if (!p.Avanca() || p.linha <= 0) continue;
      const int k = p.linha;
      p.Passo([&] {
        p.P.DefineEstiloPreench(EstiloPreenchimento::Solido);
        p.DesenhaFaixa(k, texto);
      });
    }
  }

  p.Passo([&] { p.P.DefineNegrito(false); });
  p.Passo([&] { p.P.DefineCorCaneta(c.zqBlack()); });
  p.e.picReload3Visivel = p.linha != marca;
}

}  // namespace qv
