/*
 * Keeps a window's symbol and day text in the settings store under a number, as ordinary layout
 * text, so saving and reading share the general layout writer and parser. A text the parser
 * refuses reads back as nothing.
 */
#include "layout/layout_temporario.h"

#include "chart/chaves_grafico.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {

ItensLayout ItensDaJanela(const CamposLayoutJanela& c) {
  return {{"txtTicker.Text=", c.ticker}, {"txtTicker.Tag=", c.ticker}, {"txtDias.Text=", c.dias}};
}

CamposLayoutJanela CamposDaJanela(const LayoutLido& layout) {
  const LeitorLayout l(layout);
  // ItensDaJanela writes the symbol under two keys; only this one is read back.
  std::string tag = l.Texto("txtTicker.Tag=");
  std::erase(tag, ' ');
  return {tag, l.Texto("txtDias.Text=")};
}

bool LayoutTemporario::SalvaTemp(int n, const CamposLayoutJanela& campos) {
  return GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), EscreveLayout(ItensDaJanela(campos)));
}

std::optional<CamposLayoutJanela> LayoutTemporario::LeTemp(int n) {
  const ResultadoLeituraLayout lido = LeLayout(LeConfig(kAplicacao, kSecaoTempLayout, std::to_string(n)));
  if (!lido.layout) return std::nullopt;
  return CamposDaJanela(*lido.layout);
}

}  // namespace qv
