/*
 * Turns the text of the settings store into line looks and back, for averages and Fibonacci levels
 * alike. Each line's caption is its storage key, so LegendaMedia and LegendaNivelFibo decide both
 * what is read and what is written. Reads replace missing or unusable values with defaults, while
 * writes gather a line's values into one GravaConfigLote batch. The width rule for broken lines is
 * applied on writing; a read returns the width as stored.
 */
#include "settings/estilos_linhas.h"

#include "chart/carga/chaves_grafico.h"
#include "common/chaves_config.h"
#include "menus/padrao_fibos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <array>
#include <cmath>
#include <vector>

namespace qv {

namespace {

constexpr std::array<std::string_view, 18> kCoresMedias{
    "Amarelo",       "Azul",         "Verde",           "Vermelho",     "Bordô",          "Verde-oliva",
    "Azul-marinho",  "Roxo",         "Azul-petróleo",   "Cinza",        "Prateado",       "Verde-limão",
    "Fúcsia",        "Azul-piscina", "Azul-esverdeado", "Dourado",      "Laranja-claro",  "Laranja-escuro"};

constexpr std::array<std::string_view, 4> kSecoesFibo{"CorFibos-", "EstiloFibos-", "EspessuraFibos-", "PercFibos-"};

// A stored style or width; empty or anything outside the range counts as
// the first item.
int LeFaixa(std::string_view texto, int menor, int maior) {
  // Out of range means back to `menor`, not to the nearest bound: with 0 to 4, a stored "7" gives
  // 0, not 4.
  const std::optional<long long> v = LeInteiro(texto);
  return v && *v >= menor && *v <= maior ? static_cast<int>(*v) : menor;
}

// "CorFibos-" with 1 gives "CorFibos-1"; a `fundo` other than 1 falls to the white background's
// "0".
std::string Secao(std::string_view prefixo, int fundo) { return std::string(prefixo) + (fundo == 1 ? "1" : "0"); }

std::string_view Apara(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

int EspessuraPelaRegra(int estilo, int espessura) { return estilo == 0 ? espessura : 1; }

std::string LegendaMedia(int posicao) {
  // Position 9 gives "Exponencial 10", position 10 gives "Simples 1" (10 - 9). Saved looks are
  // found by this exact text, so a change of wording orphans them.
  if (posicao < 10) return "Média Móvel Exponencial " + std::to_string(posicao + 1);
  if (posicao < 20) return "Média Móvel Simples " + std::to_string(posicao - 9);
  return "Média Móvel Simples para Volume";
}

std::span<const std::string_view> CoresDasMedias() { return kCoresMedias; }

EstiloLinhaGravado LeEstiloMedia(int posicao) {
  const std::string chave = LegendaMedia(posicao);
  EstiloLinhaGravado e;
  // The name is not checked against kCoresMedias: one from outside the palette is passed on as it
  // is.
  e.cor = LeConfig(kAplicacao, kSecaoCorMMs, chave);
  // The volume average has no stored default; it is drawn red.
  if (e.cor.empty() && posicao == kNumMedias - 1) e.cor = "Vermelho";
  e.estilo = LeFaixa(LeConfig(kAplicacao, kSecaoEstiloMMs, chave), 0, 4);
  e.espessura = LeFaixa(LeConfig(kAplicacao, kSecaoEspessuraMMs, chave), 1, 4);
  return e;
}

void GravaEstiloMedia(int posicao, const EstiloLinhaGravado& e) {
  const std::string chave = LegendaMedia(posicao);
  GravaConfigLote(kAplicacao, {{std::string(kSecaoCorMMs), chave, e.cor},
                               {std::string(kSecaoEstiloMMs), chave, std::to_string(e.estilo)},
                               {std::string(kSecaoEspessuraMMs), chave,
                                std::to_string(EspessuraPelaRegra(e.estilo, e.espessura))}});
}

// `nivel` indexes the table without a check, so callers keep it from 0 to kNumNiveisFibo - 1.
std::string_view LegendaNivelFibo(int nivel) { return TabelaPadraoFibos()[static_cast<size_t>(nivel)].nome; }

// Tenths first: "382" is 38.2. Otherwise the last six bytes of the caption serve: one ending in "
// 61,8%" leaves "61,8". The second trim is for a blank between number and sign, as in "100 %".
std::string PercentualMostrado(std::string_view armazenado, std::string_view legenda) {
  if (const std::optional<double> v = LeNumero(armazenado); v && std::isfinite(*v)) return TextoNumero(*v / 10.0);
  std::string_view fim = legenda.size() > 6 ? legenda.substr(legenda.size() - 6) : legenda;
  std::string texto(Apara(fim));
  if (const size_t p = texto.find('%'); p != std::string::npos) texto.erase(p, 1);
  return std::string(Apara(texto));
}

NivelFiboMostrado LeNivelFibo(int nivel, int fundo) {
  const std::string_view chave = LegendaNivelFibo(nivel);
  NivelFiboMostrado m;
  m.linha.cor = LeConfig(kAplicacao, Secao(kSecoesFibo[0], fundo), chave);
  // The default contrasts with the background: black on white, white on black.
  if (m.linha.cor.empty()) m.linha.cor = fundo == 0 ? "Preto" : "Branco";
  m.linha.invisivel = m.linha.cor == "INV";
  m.linha.estilo = LeFaixa(LeConfig(kAplicacao, Secao(kSecoesFibo[1], fundo), chave), 0, 4);
  m.linha.espessura = LeFaixa(LeConfig(kAplicacao, Secao(kSecoesFibo[2], fundo), chave), 1, 4);
  m.percentual = PercentualMostrado(LeConfig(kAplicacao, Secao(kSecoesFibo[3], fundo), chave), chave);
  // Compared as shown text, after the fallback, so a level counts as fixed whether its 100 came
  // from the store or from its caption. This must follow the line that fills `percentual`.
  m.fixo = m.percentual == "100" || m.percentual == "200";
  if (m.fixo) m.linha.invisivel = false;
  return m;
}

std::optional<std::string> PercentualEmDecimos(std::string_view texto) {
  const std::optional<double> v = LeNumero(texto);
  // The 1e8 limit keeps the value times ten far inside long long, so the cast below is defined.
  // "38,25" becomes 382.5 and then "382".
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e8) return std::nullopt;
  const double decimos = std::nearbyint(*v * 10.0);  // halves to even, the default rounding
  return std::to_string(static_cast<long long>(decimos));
}

bool GravaNivelFibo(int nivel, int fundo, const EstiloLinhaGravado& e, std::string_view textoPercentual) {
  const std::string chave(LegendaNivelFibo(nivel));
  std::vector<ValorConfig> lote{
      {Secao(kSecoesFibo[0], fundo), chave, e.invisivel ? std::string("INV") : e.cor},
      {Secao(kSecoesFibo[1], fundo), chave, std::to_string(e.estilo)},
      {Secao(kSecoesFibo[2], fundo), chave, std::to_string(EspessuraPelaRegra(e.estilo, e.espessura))}};
  // A percentage that does not read only drops its own entry: colour, style and width are still
  // written and the stored percentage stays.
  const std::optional<std::string> decimos = PercentualEmDecimos(textoPercentual);
  if (decimos) lote.push_back({Secao(kSecoesFibo[3], fundo), chave, *decimos});
  GravaConfigLote(kAplicacao, lote);
  return decimos.has_value();
}

// Clears eight sections, four prefixes for each of two backgrounds, before the defaults go in; in
// the other order the clearing would take out the defaults as well.
void RestauraFibos() {
  for (int fundo : {0, 1})
    for (std::string_view prefixo : kSecoesFibo) ApagaConfig(kAplicacao, Secao(prefixo, fundo));
  PadraoFibos();
}

}  // namespace qv
