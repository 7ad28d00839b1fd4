/*
 * Composes a Portuguese commentary on where the last bar stands among the day's price levels, and
 * saves it as a text file with an optional picture. The stored levels are filtered by symbol into
 * "price_label" items, then reduced to the nearest support and resistance overall and per kind of
 * label. The text opens with that range, and the comparison of the last two bars adds sentences on
 * crossed levels and on the likely direction. An empty text means there was too little to say, and
 * nothing is then written.
 */
#include "studies/auto_comentario.h"

#include "common/conversoes.h"
#include "common/listas.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qv {

namespace {

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

bool IguaisSemCaixa(std::string_view a, std::string_view b) { return Minusculas(a) == Minusculas(b); }

std::string Duas(double x) { return FormataNumero(x, 2, true); }

// Every occurrence of `de` replaced by `para`, left to right, once over the
// text (what was put in is not looked at again).
std::string Substitui(std::string_view texto, std::string_view de, std::string_view para) {
  std::string r;
  size_t i = 0;
  while (i < texto.size()) {
    // An empty `de` would match everywhere without advancing i, so it is ruled out first.
    if (!de.empty() && texto.compare(i, de.size(), de) == 0) {
      r += para;
      i += de.size();
    } else {
      r += texto[i++];
    }
  }
  return r;
}

// A triangle label as the text names it: "TRI (2)" -> "2".
std::string NumeroDoTriangulo(std::string_view rotulo) {
  return Substitui(Substitui(Maiusculas(rotulo), "TRI (", ""), ")", "");
}

// The percentage of a Fibonacci label, 38,2 added or taken, written plain.
std::string Projecao(std::string_view rotulo, double delta) {
  // "61,8%" with a delta of -38.2 gives 23.6. A label that does not read as a number gives an
  // empty text.
  const std::optional<double> v = LeNumero(Substitui(rotulo, "%", ""));
  if (!v) return "";
  // Rounded to the tenths the labels carry, so 161,8 + 38,2 reads 200.
  const double r = std::round((*v + delta) * 1000.0) / 1000.0;
  return TextoNumero(r);
}

// Adds at most one sentence, the first case that fits. The test for "61,8" also accepts "161,8",
// so the next projection named is 100 or 200. A level that today's close has crossed has already
// changed sides, which is why an upward break is looked for among the supports and a downward
// break among the resistances.
void Evento(std::string& T, const NiveisComentario& n, const BarrasComentario& b) {
  const double F0 = b.F0, H0 = b.H0, L0 = b.L0, F1 = b.F1, H1 = b.H1, L1 = b.L1;
  if (Contem(n.LRF, "61,8") && H0 > n.RF && F0 < n.RF && H1 < n.RF) {
    // Rejected from below: with the level at 20.00, yesterday's high was 19.80, today's high 20.30
    // and the close 19.90.
    T += "Hoje tivemos o preço passando para cima da projeção de " + n.LRF +
         " do Fibonacci, mas fechando abaixo dela. Isso significa que a projeção até a Resistência de " +
         Projecao(n.LRF, 38.2) +
         "% fica descartada por hora, tendo o papel cumprido totalmente a sua projeção de alta esperada. ";
  } else if (Contem(n.LSF, "61,8") && H0 > n.SF && F0 > n.SF && H1 < n.SF) {
    // Broken upwards: yesterday's high stayed under the level and today closed over it, so it is
    // now the nearest Fibonacci support.
    T += "Hoje tivemos o preço fechando acima da projeção de " + n.LSF +
         " do Fibonacci, o que significa que a projeção agora está ampliada até a Resistência de " +
         Projecao(n.LSF, 38.2) + "%. A linha de R$ " + Duas(n.SF) + " (" + n.LSF + ") agora funciona como Suporte. ";
  } else if (Contem(n.LSF, "61,8") && L0 < n.SF && F0 > n.SF && L1 > n.SF) {
    // Held from above: today's low went under the support while the close stayed over it, and
    // yesterday's low had not reached it.
    T += "Hoje tivemos o preço passando para baixo da projeção de " + n.LSF +
         " do Fibonacci, mas fechando acima dela. Isso significa que a projeção até o Suporte de " +
         Projecao(n.LSF, -38.2) +
         "% fica descartada por hora, tendo o papel cumprido totalmente a sua projeção de baixa esperada. ";
  } else if (Contem(n.LRF, "61,8") && L0 < n.RF && F0 < n.RF && L1 > n.RF) {
    T += "Hoje tivemos o preço fechando abaixo da projeção de " + n.LRF +
         " do Fibonacci, o que significa que a projeção agora está ampliada até o Suporte de " +
         Projecao(n.LRF, -38.2) + "%. A linha de R$ " + Duas(n.RF) + " (" + n.LRF +
         ") agora funciona como Resistência. ";
  } else if (Contem(n.LSF, "100") && n.LRF == "138,2%" && F0 > n.SF && F1 < n.SF && H1 < H0) {
    // The close has just entered the band between 100 and 138,2, having been under 100 the day
    // before, with a higher high as confirmation.
    T += "Com o rompimento para cima da linha de " + n.LSF + " do Fibonacci em R$ " + Duas(n.SF) +
         " o papel abre uma projeção de alta até a Resistência de 161,8% do Fibonacci, usando os próprios R$ " +
         Duas(n.SF) + " como Suporte. ";
  } else if (Contem(n.LRF, "100") && n.LSF == "138,2%" && F0 < n.RF && F1 > n.RF && L1 > L0) {
    T += "Com o rompimento para baixo da linha de " + n.LRF + " do Fibonacci em R$ " + Duas(n.RF) +
         " o papel abre uma projeção de baixa até o Suporte de 161,8% do Fibonacci, usando os próprios R$ " +
         Duas(n.RF) + " como Resistência. ";
  }
}

void Direcao(std::string& T, const NiveisComentario& n, const BarrasComentario& b) {
  const double F0 = b.F0, A0 = b.A0;
  // A falling bar that closed nearer to the pivot support than to the pivot resistance, with that
  // pivot as the first support below. With the close at 10.00, pivots at 9.80 and 10.50 give
  // distances of 0.20 and 0.50, so the text warns of losing 9.80.
  if (n.RP - F0 > F0 - n.SP && n.SP > n.SF && n.SP > n.ST && n.SF > 0 && F0 < A0) {
    T += "O papel também se aproxima da linha de " + n.LSP + " em R$ " + Duas(n.SP) +
         ", que se perdida para baixo pode levá-lo até o próximo Suporte ";
    // Names the higher of the two levels under the pivot, the next one a fall would meet. With
    // Fibonacci at 9.50 and a triangle at 9.60 it is the triangle, which also wins a tie.
    if (n.ST == 0 || n.ST < n.SF) T += " de " + n.LSF + " do Fibonacci em R$ " + Duas(n.SF) + ". ";
    else T += " de projeção de Triângulo em R$ " + Duas(n.ST) + ". ";
  } else if (F0 - n.SP > n.RP - F0 && n.RP < n.RF && n.RP < n.RT && n.RF > 0 && F0 > A0 &&
             std::min(n.RF, n.RT) < kSemResistencia) {
    // Only with a next resistance to name: a pivot with nothing above it
    // has no "next" level.
    T += "O papel também se aproxima da linha de " + n.LRP + " em R$ " + Duas(n.RP) +
         ", que se ultrapassada para cima pode levá-lo até a próxima Resistência ";
    // The lower of the two levels above the pivot is the next one a rise would meet; a tie goes to
    // the triangle.
    if (n.RT != 0 && n.RT <= n.RF) T += " de projeção de Triângulo em R$ " + Duas(n.RT) + ". ";
    else T += " de " + n.LRF + " do Fibonacci em R$ " + Duas(n.RF) + ". ";
  } else if (F0 < A0 && A0 > n.R && F0 < n.R && n.S > 0) {
    // The bar opened above the nearest resistance and closed below it, so the nearest support is
    // the next target.
    T += "O papel está em queda e pode se aproximar e tocar em R$ " + TextoNumero(n.S) + " em breve. ";
  } else if (F0 > A0 && A0 < n.S && F0 > n.S && n.R < kSemResistencia) {
    // The mirror case: the bar opened under the nearest support and closed over it, so the nearest
    // resistance comes next.
    T += "O papel está apontado para cima e pode se aproximar e tocar em R$ " + TextoNumero(n.R) + " em breve. ";
  }
}

}  // namespace

// The section maps a price text to "symbol:window-label". Levels from other windows of the same
// symbol are kept too: for window 2, "ABCD4:2-61,8%" is reduced to "61,8%", while "ABCD4:3-61,8%"
// keeps its prefix and so shows where it came from.
std::vector<std::string> ItensNiveis(const EntradasNivel& secao, std::string_view simbolo, int janela) {
  // The closing dash keeps window 1 from claiming the levels of window 12.
  const std::string prefixo = std::string(simbolo) + ":" + std::to_string(janela) + "-";
  std::vector<std::string> itens;
  for (const auto& [chave, valor] : secao) {
    const size_t doisPontos = valor.find(':');
    if (doisPontos == std::string::npos || !IguaisSemCaixa(std::string_view(valor).substr(0, doisPontos), simbolo))
      continue;
    const std::optional<double> preco = LeNumero(chave);
    if (!preco) continue;
    // This window's own levels lose their prefix (the symbol's case aside).
    std::string rotulo = valor;
    if (IguaisSemCaixa(std::string_view(valor).substr(0, std::min(valor.size(), prefixo.size())), prefixo))
      rotulo = valor.substr(prefixo.size());
    itens.push_back(ZerosValor(FormataNumero(*preco, 2)) + "_" + rotulo);
  }
  if (itens.empty()) return itens;
  // If the sort yields nothing the unsorted items serve as well, since ClassificaNiveis searches
  // for minima and maxima. The order just decides which label stays when prices are equal.
  return OrdenaColecao(itens, true, 1).value_or(itens);
}

// Supports are searched upwards from 0 and resistances downwards from kSemResistencia, so a field
// still at its starting value means that no such level was found.
NiveisComentario ClassificaNiveis(const std::vector<std::string>& itens, const BarrasComentario& b) {
  NiveisComentario n;
  for (const std::string& item : itens) {
    const size_t sep = item.find('_');
    if (sep == std::string::npos) continue;
    const std::optional<long long> centavos = LeInteiro(item.substr(0, sep));
    // The price part is in hundredths, 1250 for 12.50. Zero is refused because a support of 0
    // stands for none.
    if (!centavos || *centavos <= 0) continue;
    const double preco = static_cast<double>(*centavos) / 100.0;
    const std::string rotulo = item.substr(sep + 1);
    bool resistencia = preco > b.F0;
    // A level equal to the close has no side of its own, so the bar's direction picks one. For a
    // close of 20.00 on a level of 20.00, an open of 19.50 makes it a resistance and an open of
    // 20.40 a support.
    if (preco == b.F0) {
      n.E = preco;
      resistencia = b.F0 >= b.A0;
    }
    if (resistencia) {
      if (preco < n.R) n.R = preco;
      // The first kind that matches decides. A label of no known kind still counts for the nearest
      // level overall, but the text then has no name to put beside it.
      if (Contem(rotulo, "Pivot")) {
        // The strict comparison keeps the label met first when two levels share a price.
        if (preco < n.RP) n.RP = preco, n.LRP = rotulo;
      } else if (Contem(rotulo, "%")) {
        if (preco < n.RF) n.RF = preco, n.LRF = rotulo;
      } else if (Contem(rotulo, "TRI")) {
        if (preco < n.RT) n.RT = preco, n.LRT = rotulo;
      }
    } else {
      if (preco > n.S) n.S = preco;
      if (Contem(rotulo, "Pivot")) {
        if (preco > n.SP) n.SP = preco, n.LSP = rotulo;
      } else if (Contem(rotulo, "%")) {
        if (preco > n.SF) n.SF = preco, n.LSF = rotulo;
      } else if (Contem(rotulo, "TRI")) {
        if (preco > n.ST) n.ST = preco, n.LST = rotulo;
      }
    }
  }
  return n;
}

std::string TextoComentario(const EntradasNivel& secao, std::string_view simbolo, int janela,
                            const BarrasComentario& b) {
  const std::vector<std::string> itens = ItensNiveis(secao, simbolo, janela);
  // A single level cannot place the price in a range, so it gives no commentary.
  if (itens.size() < 2) return "";
  const NiveisComentario n = ClassificaNiveis(itens, b);
  const bool temSuporte = n.S > 0, temResistencia = n.R < kSemResistencia;
  if (!temSuporte && !temResistencia) return "";
  std::string T = "O papel " + Maiusculas(simbolo) + " está ";
  if (temSuporte) {
    T += (temResistencia ? "entre o Suporte de R$ " : "acima do Suporte de R$ ") + Duas(n.S);
    // These tests are independent, so a pivot and a Fibonacci line at the same price are both
    // named. Exact equality works because the values are copies of the same number.
    if (n.S == n.SP) T += " (" + n.LSP + ") ";
    if (n.S == n.SF) T += " (" + n.LSF + " do Fibonacci) ";
    if (n.S == n.ST) T += " (Projeção de Triângulo Nível " + NumeroDoTriangulo(n.LST) + ") ";
  } else {
    T += "sem Suporte entre os níveis de hoje ";
  }
  if (temResistencia) {
    T += (temSuporte ? "e a Resistência de R$ " : "e abaixo da Resistência de R$ ") + Duas(n.R);
    if (n.R == n.RP) T += " (" + n.LRP + "). ";
    if (n.R == n.RF) T += " (" + n.LRF + " do Fibonacci). ";
    if (n.R == n.RT) T += " (Projeção de Triângulo Nível " + NumeroDoTriangulo(n.LRT) + "). ";
  } else {
    T += "e sem Resistência entre os níveis de hoje. ";
  }
  // The event goes first, as the pivot sentences of Direcao continue it with "também".
  Evento(T, n, b);
  Direcao(T, n, b);
  // E is set when some level equals the close.
  if (n.E > 0)
    T += "Por estar cravado exatamente na linha de R$ " + Duas(n.E) +
         " é interessante aguardarmos mais um dia para entender melhor qual a definição de lado que o papel vai "
         "tomar. ";
  // The pieces carry their own spaces at both ends, as in "Suporte " followed by " de ", so the
  // joins are closed up here.
  return Substitui(T, "  ", " ");
}

// Builds the relative path without an extension: symbol "ABCD4" and date "05/03/12" give
// "Arquivos/Analise_ABCD4_05-03-12". The symbol may hold just letters, digits and a few signs, and
// ".." is refused in both parts, so the name stays inside that folder. An empty result means that
// no file can be named.
std::string BaseArquivoComentario(std::string_view simbolo, std::string_view dataUltimaBarra) {
  if (simbolo.empty() || dataUltimaBarra.empty()) return "";
  for (char ch : simbolo)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '$' && ch != '-' && ch != '.' &&
        ch != '&')
      return "";
  if (simbolo.find("..") != std::string_view::npos) return "";
  std::string data = Substitui(dataUltimaBarra, "/", "-");
  if (data.find("..") != std::string::npos) return "";
  return "Arquivos/Analise_" + std::string(simbolo) + "_" + data;
}

}  // namespace qv

#include "chart/carga/serie_barras.h"
#include "common/arquivo_texto.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"

#include <filesystem>

namespace qv {

// Returns the relative base path, to which callers add ".txt" or ".jpg", or an empty text when
// nothing was saved. The text is written first, and a failure there skips the picture.
std::string GravaComentario(const SerieBarras& serie, std::string_view simbolo, int janela, const EntradasNivel& secao,
                            const std::function<bool(const std::string& caminhoJpg)>& salvaImagem) {
  const int n = serie.n();
  // The commentary compares the last bar with the one before it, so two bars are the minimum.
  if (n < 2) return "";
  // Filled by position: close, open, high and low of the last bar, then close, high and low of the
  // previous one.
  const BarrasComentario b{serie.Fech(n),     serie.Abert(n),   serie.Max(n), serie.Min(n),
                           serie.Fech(n - 1), serie.Max(n - 1), serie.Min(n - 1)};
  const std::string texto = TextoComentario(secao, simbolo, janela, b);
  if (texto.empty()) return "";
  const std::string base = BaseArquivoComentario(simbolo, serie.Data(n));
  if (base.empty()) return "";
  const std::string caminho = CaminhoPrograma(base);
  std::error_code erro;
  // The error code form does not throw on failure; a missing folder shows up in the write below.
  std::filesystem::create_directories(std::filesystem::path(caminho).parent_path(), erro);
  if (!GravaArquivoTexto(texto, caminho + ".txt")) return "";
  // The picture is optional: its result is not checked, and the base path is returned either way.
  if (salvaImagem) salvaImagem(caminho + ".jpg");
  return base;
}

std::string SecaoNiveisHoje(const Relogio& relogio) { return HojeAMD(relogio); }

std::string AnaliseIA(const Relogio& relogio, const SerieBarras& serie, std::string_view simbolo, int janela,
                      const std::function<bool(const std::string& caminhoJpg)>& salvaImagem) {
  // The levels come from the section of the clock's current day, while the file is named after the
  // last bar's date, so the two can differ when the series ends earlier.
  return GravaComentario(serie, simbolo, janela, ListaConfig("DeZoz", SecaoNiveisHoje(relogio)), salvaImagem);
}

}  // namespace qv
