/*
 * Turns a stored operation into the texts of its grid row and keeps the rules for order keys and
 * result colours. TextosDaLinha first decides whether the valuation stands in for a missing exit,
 * then reads and formats each column from the source that follows from it. CorResultado works on
 * those finished texts, and ClicaCabecalho produces the three keys that TextoOrdem describes.
 */
#include "portfolio/grade_carteira.h"

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"

namespace qv {

namespace {

// The column part of a key: its text up to and including the first blank.
std::string ColunaDaChave(const std::string& chave) {
  const size_t p = chave.find(' ');
  return p == std::string::npos ? chave : chave.substr(0, p + 1);
}

}  // namespace

std::optional<LinhaGrade> TextosDaLinha(const Linha& l, int casas, bool mercado) {
  LinhaGrade g;
  g.vendido = ValorVerdadeiro(l["Vendido"]);
  g.fechado = ValorVerdadeiro(l["Fechado"]);
  const bool semSaida = l["Preco2"].EhNulo() || l.Texto("Preco2").empty();
  g.comMercado = mercado && !g.fechado && semSaida &&
                 (!l["MercPreco2"].EhNulo() || l.Texto("MercOper") == "sem cotação");
  g.semCotacao = g.comMercado && l["MercPreco2"].EhNulo();
  // Names the database column behind a grid column. Quantity 11 has no valuation column, so it
  // falls to the default and is completed after the loop.
  auto fonte = [&](int c) -> std::string {
    if (!g.comMercado) return kColunasCart[static_cast<size_t>(c)];
    switch (c) {
      case 9: return "MercData2";
      case 10: return "MercHora2";
      case 12: return "MercPreco2";
      case 13: return "MercTotal2";
      case 15: return "MercCusto";
      case 16: return "MercResult";
      case 17: return "MercRentab";
      case 18: return "MercOper";
      case 19: return "MercIR";
      default: return kColunasCart[static_cast<size_t>(c)];
    }
  };
  for (int c = 0; c < 20; ++c) {
    const Valor& v = l[fonte(c)];
    std::string& t = g.textos[static_cast<size_t>(c)];
    if (c == 1) {
      t = g.vendido ? "Vendido" : "Comprado";
      continue;
    }
    if (v.EhNulo()) continue;
    const std::string s = v.Texto();
    switch (c) {
      case 0: t = ZerosEsquerda(static_cast<double>(v.Inteiro())); break;
      case 4: case 9: t = s.empty() ? "" : AMDParaData(s); break;
      case 6: case 11: {
        if (s.empty()) break;
        const auto n = LeValorGuardado(s);
        if (!n) return std::nullopt;
        t = FormataEscalado(*n, 1, 0);
        break;
      }
      case 7: case 8: case 12: case 13: case 14: case 15: case 16: case 17: case 19: {
        if (s.empty()) break;
        const auto n = LeValorGuardado(s);
        if (!n) return std::nullopt;
        // The return in column 17 is stored in hundredths, so 1250 stands for 12.5; the money
        // columns use kEscalaValor. Columns 17 and 19 show two decimals whatever casas says.
        const bool centesimos = c == 17;
        t = FormataEscalado(*n, centesimos ? 100 : kEscalaValor, c == 17 || c == 19 ? 2 : casas);
        break;
      }
      default: t = s;
    }
  }
  if (g.comMercado) {
    if (g.semCotacao) g.textos[12] = "sem cotação";
    // A valuation assumes the whole entry quantity leaves, unless an exit quantity is stored.
    if (g.textos[11].empty()) g.textos[11] = g.textos[6];
  }
  return g;
}

std::array<std::string, 3> ClicaCabecalho(const std::array<std::string, 3>& chaves, int coluna) {
  auto k = chaves;
  const auto [k1, k2] = ChavesDaColuna(coluna);
  if (k1.empty()) return k;
  if (k[0] == k1) {
    k[0] = k2;
  } else if (k[0] == k2) {
    k[0] = k1;
  } else {
    k[2] = k[1];
    k[1] = k[0];
    k[0] = k1;
  }
  // Keys are compared by column, so the two directions of one column count as a repeat. With keys
  // A, B, C a click on B gives B, A, B; the last is cleared and B, A remain.
  if (!k[2].empty() && ColunaDaChave(k[2]) == ColunaDaChave(k[0])) k[2].clear();
  if (!k[2].empty() && ColunaDaChave(k[2]) == ColunaDaChave(k[1])) k[2].clear();
  if (!k[1].empty() && ColunaDaChave(k[1]) == ColunaDaChave(k[0])) k[1].clear();
  return k;
}

std::string TextoOrdem(const std::array<std::string, 3>& chaves) {
  std::string texto;
  for (size_t i = 0; i < chaves.size(); ++i) {
    // Stops at the first key that is not valid, so later keys are not shown.
    if (!ChaveOrdemValida(chaves[i])) break;
    if (i) texto += "\n";
    texto += "Ord" + std::to_string(i + 1) + " = " + Substitui(Substitui(chaves[i], "(1*", ""), ")", "");
  }
  return Substitui(texto, "Vendido", "Tipo");
}

std::optional<int> CorResultado(const std::string& preco1, const std::string& preco2, bool vendido) {
  const auto p2 = LeEscalado(preco2, kEscalaValor);
  if (!p2) return std::nullopt;
  // An unreadable entry price counts as 0. For a sale, a lower exit is the gain: in at 10 and out
  // at 8 gives 1.
  const int64_t p1 = LeEscalado(preco1, kEscalaValor).value_or(0);
  if (*p2 == p1) return 0;
  const bool ganha = vendido ? *p2 < p1 : *p2 > p1;
  return ganha ? 1 : -1;
}

}  // namespace qv
