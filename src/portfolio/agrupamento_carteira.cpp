/*
 * Merges the marked open rows of each asset into a single row. AgrupaMarcadas reads the marks that
 * MarcaAgrupamento sets, groups the rows by asset and has FundeLinhas work out the merged values,
 * then updates the kept row and deletes the others in a transaction. FundeLinhas touches no
 * database, so its result is only a plan until that transaction is confirmed. Refusals travel back
 * as asset names, which the message functions turn into text.
 */
#include "portfolio/agrupamento_carteira.h"

#include <cmath>
#include <map>

#include "platform/banco_dados.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/nomes_carteira.h"

namespace qv {

namespace {

std::optional<int64_t> Inteiro(const Valor& v) { return LeValorGuardado(v.Texto()); }

}  // namespace

// The first row decides the side, the kept position and the fee that stays. On a refusal only fim
// has meaning, the other fields being still at their defaults.
FusaoAgrupamento FundeLinhas(const std::vector<LinhaAgrupamento>& linhas) {
  FusaoAgrupamento f;
  if (linhas.empty()) return f;
  const bool lado = linhas.front().vendido;
  // Summed in 128 bits because price times quantity can exceed 64. With 100 at 100000 and 300 at
  // 120000, pq is 46000000 and q is 400, so the price is 115000.
  __int128 q = 0, pq = 0;
  double a = 0;
  int64_t taxas = 0;
  for (const auto& l : linhas) {
    if (l.vendido != lado) {
      f.fim = FimFusao::LadosDiferentes;
      return f;
    }
    // The adjustment is a whole number of ten-thousandths; halves go to the
    // even neighbour (the rounding mode of nearbyint).
    if (l.ajuste) a += std::nearbyint(*l.ajuste);
    taxas += l.taxaFixa;
    if (l.qtde1) q += *l.qtde1;
    if (l.qtde1 && l.preco1) pq += static_cast<__int128>(*l.preco1) * *l.qtde1;
  }
  if (q == 0) {
    f.fim = FimFusao::QuantidadeZero;
    return f;
  }
  f.anMantido = linhas.front().an;
  f.qtde = static_cast<int64_t>(q);
  // Flipping both signs of a negative total keeps the divisor positive without changing the
  // quotient.
  f.preco = q > 0 ? DivideArredondando(pq, q) : DivideArredondando(-pq, -q);
  // Takes off all the fees and gives the first back: adjustments 50000 and 30000 with fees of
  // 100000 each give 80000 - 200000 + 100000 = -20000.
  f.ajuste = static_cast<int64_t>(a) - taxas + linhas.front().taxaFixa;
  for (size_t i = 1; i < linhas.size(); ++i) f.apagadas.push_back(linhas[i].an);
  return f;
}

bool LimpaMarcasAgrupamento(BancoDados& banco) { return banco.Executa("UPDATE tblCart SET Agrup = 0"); }

bool MarcaAgrupamento(BancoDados& banco, int64_t carteira, int64_t an, bool marcada) {
  return banco.Executa("UPDATE tblCart SET Agrup = ? WHERE AN = ? AND Carteira = ?", {marcada ? 1 : 0, an, carteira});
}

bool MarcaAgrupamento(BancoDados& banco, const RefOperacao& ref, bool marcada) {
  return GravaCampoOperacao(banco, ref, "Agrup", marcada ? 1 : 0);
}

ResultadoAgrupamento AgrupaMarcadas(BancoDados& banco, int64_t carteira) {
  ResultadoAgrupamento r;
  std::map<std::string, int64_t> taxaFixa;
  // The factor 100 brings the fee to the adjustment's scale: a stored 1000 becomes 100000. When
  // two brokers share a key, emplace keeps the first one read.
  for (const auto& l : banco.Consulta("SELECT Corretora, CorretReal FROM tblCorret"))
    if (const auto v = Inteiro(l["CorretReal"])) taxaFixa.emplace(ChaveNomeCarteira(l.Texto("Corretora")), *v * 100);
  struct Grupo {
    std::string ativo;
    std::vector<LinhaAgrupamento> linhas;
    std::vector<RefOperacao> refs;  // the rows by key, as read
  };
  std::map<std::string, Grupo> grupos;
  const Resultado marcadas = banco.Consulta(
      "SELECT AN, Carteira, Chave, Ativo, Vendido, Fechado, Qtde1, Preco1, Ajuste, Corret FROM tblCart "
      "WHERE Carteira = ? AND CAST(Agrup AS INTEGER) = 1 ORDER BY AN",
      {carteira});
  for (const auto& l : marcadas) {
    if (ValorVerdadeiro(l["Fechado"])) continue;
    LinhaAgrupamento a;
    a.an = l["AN"].Inteiro();
    a.vendido = ValorVerdadeiro(l["Vendido"]);
    a.qtde1 = Inteiro(l["Qtde1"]);
    a.preco1 = Inteiro(l["Preco1"]);
    // Read as stored: a fraction an older writer left must reach the
    // merge's own rounding, not be rounded on the way in.
    const std::string ajuste = l.Texto("Ajuste");
    // Below 9e15 a double still holds whole numbers exactly. Text that passes neither reading
    // leaves the adjustment empty, and the merge adds nothing for it.
    if (const auto n = LeInteiro(AparaBrancos(ajuste)))
      a.ajuste = static_cast<double>(*n);
    else if (const auto x = LeNumeroPonto(ajuste); x && std::fabs(*x) < 9e15)
      a.ajuste = *x;
    const auto t = taxaFixa.find(ChaveNomeCarteira(l.Texto("Corret")));
    a.taxaFixa = t == taxaFixa.end() ? 0 : t->second;
    const std::string bruto = l.Texto("Ativo");
    const std::string ativo(AparaEspacos(bruto));
    // Spelling differences in ASCII case or outer spaces fall into one group; messages show the
    // first row's spelling.
    Grupo& g = grupos[MaiusculasAscii(ativo)];
    if (g.ativo.empty()) g.ativo = ativo;
    g.linhas.push_back(a);
    g.refs.push_back(RefDaLinha(l));
  }
  for (const auto& [chave, g] : grupos) {
    if (g.linhas.size() < 2) continue;
    r.algumGrupo = true;
    const FusaoAgrupamento f = FundeLinhas(g.linhas);
    if (f.fim == FimFusao::LadosDiferentes) {
      r.ativoRecusado = g.ativo;
      return r;
    }
    if (f.fim == FimFusao::QuantidadeZero) {
      r.ativoSemQuantidade = g.ativo;
      return r;
    }
    // By key: what another process removed or moved meanwhile is not
    // merged in its stead; then nothing of the asset changes.
    const std::vector<RefOperacao>& refs = g.refs;  // a lambda may not capture a structured binding
    auto ref = [&](int64_t an) {
      for (const RefOperacao& x : refs)
        if (x.an == an) return x;
      return RefOperacao{static_cast<int>(carteira), an, std::nullopt};
    };
    Transacao t(banco);
    // The mark is cleared in the same update, so the next press does not pick the merged row up
    // again. The totals are not written here, which is why the row is listed in mantidas.
    bool ok = t.Iniciada() && GravaCamposOperacao(banco, ref(f.anMantido),
                                                  {{"Ajuste", std::to_string(f.ajuste)},
                                                   {"Qtde1", std::to_string(f.qtde)},
                                                   {"Qtde2", std::to_string(f.qtde)},
                                                   {"Preco1", std::to_string(f.preco)},
                                                   {"Agrup", 0}});
    // Each delete must hit exactly one row, or the transaction stays unconfirmed. The positions of
    // the remaining rows are not closed up, unlike in RemoveOperacao.
    for (int64_t an : f.apagadas) {
      const RefOperacao apagada = ref(an);
      Parametros p{apagada.chave ? Valor(*apagada.chave) : Valor(an), Valor(carteira)};
      ok = ok &&
           banco.Executa(apagada.chave ? "DELETE FROM tblCart WHERE Chave = ? AND Carteira = ?"
                                       : "DELETE FROM tblCart WHERE AN = ? AND Carteira = ?",
                         p) &&
           banco.Alteradas() == 1;
    }
    // A failed write ends the press with both refusal names empty; algumaFundida and mantidas
    // still describe the assets merged before it.
    if (!ok || !t.Confirma()) return r;
    r.algumaFundida = true;
    r.mantidas.push_back(f.anMantido);
  }
  return r;
}

std::string MensagemRecusaAgrupamento(const std::string& ativo) {
  return "Não é possível unificar operações distintas (" + ativo + " comprado e vendido).";
}

std::string MensagemQuantidadeZeroAgrupamento(const std::string& ativo) {
  return "Não é possível agrupar as operações de " + ativo + ": a soma das quantidades é zero.";
}

}  // namespace qv
