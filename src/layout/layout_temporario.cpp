#include "layout/layout_temporario.h"

#include "chart/chaves_grafico.h"
#include "common/base64.h"
#include "common/embaralha.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <array>

namespace qv {
namespace {

constexpr std::string_view kNbsp = "\xC2\xA0";
constexpr std::string_view kVersao = "V3.3.00";
// The versions whose body is keyed; older ones are recognised elsewhere.
constexpr std::array<std::string_view, 5> kVersoesComChaves = {"V2.1.60", "V2.1.94", "V3.0.00", "V3.1.00", "V3.3.00"};

std::string SemNbsp(std::string_view v) {
  std::string s(v);
  for (size_t p; (p = s.find(kNbsp)) != std::string::npos;) s.erase(p, kNbsp.size());
  return s;
}

}  // namespace

std::string TextoLayout(const ItensLayout& itens) {
  std::string corpo(kNbsp);
  for (const auto& [chave, valor] : itens) {
    corpo += SemNbsp(chave);
    corpo += SemNbsp(valor);
    corpo += kNbsp;
  }
  return Embaralha(kVersao) + std::string(kNbsp) + CodificaBase64(corpo);
}

std::optional<ItensLayout> LeTextoLayout(std::string_view texto) {
  const size_t sep = texto.find(kNbsp);
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string versao = Desembaralha(texto.substr(0, sep));
  bool conhecida = false;
  for (std::string_view v : kVersoesComChaves) conhecida |= versao == v;
  if (!conhecida) return std::nullopt;
  const std::string corpo = DecodificaBase64(texto.substr(sep + kNbsp.size()));
  ItensLayout itens;
  size_t inicio = corpo.rfind(kNbsp, 0) == 0 ? kNbsp.size() : 0;
  for (size_t fim; (fim = corpo.find(kNbsp, inicio)) != std::string::npos; inicio = fim + kNbsp.size()) {
    const std::string item = corpo.substr(inicio, fim - inicio);
    const size_t igual = item.find('=');
    if (igual == std::string::npos) continue;
    itens.emplace_back(item.substr(0, igual + 1), item.substr(igual + 1));
  }
  return itens;
}

std::string ValorLayout(const ItensLayout& itens, std::string_view chave) {
  for (const auto& [k, v] : itens)
    if (k == chave) return v;
  return {};
}

ItensLayout ItensDaJanela(const CamposLayoutJanela& c) {
  return {{"txtTicker.Text=", c.ticker}, {"txtTicker.Tag=", c.ticker}, {"txtDias.Text=", c.dias}};
}

CamposLayoutJanela CamposDaJanela(const ItensLayout& itens) {
  std::string tag = ValorLayout(itens, "txtTicker.Tag=");
  std::erase(tag, ' ');
  return {tag, ValorLayout(itens, "txtDias.Text=")};
}

bool LayoutTemporario::SalvaTemp(int n, const CamposLayoutJanela& campos) {
  return GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), TextoLayout(ItensDaJanela(campos)));
}

std::optional<CamposLayoutJanela> LayoutTemporario::LeTemp(int n) {
  auto itens = LeTextoLayout(LeConfig(kAplicacao, kSecaoTempLayout, std::to_string(n)));
  if (!itens) return std::nullopt;
  return CamposDaJanela(*itens);
}

}  // namespace qv
