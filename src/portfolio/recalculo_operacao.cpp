/*
 * Recomputes one operation from its entry and exit legs. RecalculaOperacao totals each leg through
 * TotalDaPerna, which scales quantity times price by the multiplier of the product class, and then
 * derives type, cost, result, return and tax from the two totals. It ends early, with the reason
 * in fim, when a total it needs is lacking. Products are taken in __int128, and the cost stays an
 * exact numerator until it is rounded.
 */
#include "portfolio/recalculo_operacao.h"

#include "portfolio/dinheiro_carteira.h"

namespace qv {

namespace {

bool Comeca(std::string_view s, std::string_view prefixo) { return s.substr(0, prefixo.size()) == prefixo; }

bool Termina(std::string_view s, std::string_view sufixo) {
  return s.size() >= sufixo.size() && s.substr(s.size() - sufixo.size()) == sufixo;
}

}  // namespace

ClasseProduto ClassificaProduto(const std::optional<std::string>& descricao, std::string_view simbolo) {
  if (!descricao) return ClasseProduto::Outro;
  const std::string_view d = *descricao;
  if (Termina(d, "(LOTE PADRAO)")) return ClasseProduto::Acao;
  if (d.find("(BMF)") != std::string_view::npos) {
    // The spaces around MINI are part of the match, so a description that merely ends in MINI is a
    // mini only by its symbol prefix.
    if (d.find(" MINI ") != std::string_view::npos || Comeca(simbolo, "WIN") || Comeca(simbolo, "WDL") ||
        Comeca(simbolo, "WDO"))
      return ClasseProduto::MiniFuturo;
    return ClasseProduto::Futuro;
  }
  return ClasseProduto::Outro;
}

// A fraction keeps the one fifth of the remaining minis exact in integers.
FracaoCarteira MultiplicadorContrato(ClasseProduto classe, std::string_view simbolo) {
  switch (classe) {
    case ClasseProduto::MiniFuturo:
      if (Comeca(simbolo, "WDL")) return {5, 1};
      if (Comeca(simbolo, "WDO")) return {10, 1};
      return {1, 5};
    case ClasseProduto::Futuro:
      if (Comeca(simbolo, "DOL")) return {25, 1};
      return {1, 1};
    case ClasseProduto::Acao:
    case ClasseProduto::Outro: return {1, 1};
  }
  return {1, 1};
}

int64_t TotalDaPerna(int64_t qtde, int64_t preco, ClasseProduto classe, bool cotadoPorMil, std::string_view simbolo,
                     int casas) {
  // Pricing per thousand replaces the contract multiplier; the two are not combined.
  FracaoCarteira m = cotadoPorMil ? FracaoCarteira{1, 1000} : MultiplicadorContrato(classe, simbolo);
  // Rounded straight from the exact product to the shown decimals.
  const int64_t unidade = kEscalaValor / PotenciaDez(casas < 4 ? casas : 4);
  // With casas 2 the unit is 100: 3 at 105555 gives 316665, which rounds to 3167 units and returns
  // 316700, or 31.67. Above 4 decimals casas is held at 4, since a larger power of ten would make
  // the unit 0 and the divisor with it.
  const __int128 num = static_cast<__int128>(qtde) * preco * m.num;
  return DivideArredondando(num, static_cast<__int128>(m.den) * unidade) * unidade;
}

namespace {

// The exact cost at 10000, times kDenCusto: R = CorretReal / 100 reais (one
// order is CorretReal x 100 at 10000), P = CorretPerc / 10000 and E = fee /
// 100 / 10000, over one common denominator so the cost is rounded once
// wherever it is rounded.
constexpr int64_t kDenCusto = 1000000;
__int128 CustoExato(ClasseProduto classe, bool dayTrade, int64_t total1, int64_t total2, int64_t qtde2,
                    int64_t corretReal, int64_t corretPerc, const TaxasCarteira& taxas) {
  const __int128 ordem = static_cast<__int128>(corretReal) * 100;
  // Minis pay the fixed order per contract, twice for the two legs, counted on the exit quantity;
  // the totals, the percentage and the exchange fee play no part.
  if (classe == ClasseProduto::MiniFuturo) return 2 * qtde2 * ordem * kDenCusto;
  const __int128 soma = static_cast<__int128>(total1) + total2;
  int64_t emol = 0;
  if (classe == ClasseProduto::Acao) emol = dayTrade ? taxas.TaxaEmolDT : taxas.TaxaEmolN;
  if (classe == ClasseProduto::Outro) emol = dayTrade ? taxas.TaxaEmolDTopc : taxas.TaxaEmolNopc;
  // A Futuro reaches this with emol 0. With corretReal 1000, soma 21000000, corretPerc 50 and emol
  // 350 the cost is 200000 + 105000 + 7350 = 312350, or 31.235.
  return 2 * ordem * kDenCusto + soma * corretPerc * 100 + soma * emol;
}

}  // namespace

int64_t CustoOperacao(ClasseProduto classe, bool dayTrade, int64_t total1, int64_t total2, int64_t qtde2,
                      int64_t corretReal, int64_t corretPerc, const TaxasCarteira& taxas) {
  return DivideArredondando(CustoExato(classe, dayTrade, total1, total2, qtde2, corretReal, corretPerc, taxas),
                            kDenCusto);
}

ResultadoRecalculo RecalculaOperacao(const EntradaRecalculo& e) {
  ResultadoRecalculo r;
  if (e.qtde1 && e.preco1)
    r.total1 = TotalDaPerna(*e.qtde1, *e.preco1, e.classe, e.cotadoPorMil, e.simbolo, e.casas);
  // The entry total is already in r, so a row without an exit still returns it; total2 and the
  // derived values keep their defaults.
  if (!e.qtde2 || !e.preco2) {
    r.fim = FimRecalculo::SemSaida;
    return r;
  }
  r.total2 = TotalDaPerna(*e.qtde2, *e.preco2, e.classe, e.cotadoPorMil, e.simbolo, e.casas);
  // "Total 1" as the cell shows it: this commit's total, else the stored one.
  std::optional<int64_t> t1 = r.total1;
  if (!t1 && e.total1Guardado) t1 = ArredondaCasas(*e.total1Guardado, kEscalaValor, e.casas);
  if (!t1) {
    r.fim = FimRecalculo::SemTotal1;
    return r;
  }
  // Without the empty test, two missing dates would compare equal and pass for a day trade.
  const bool dayTrade = !e.data2.empty() && e.data1 == e.data2;
  r.oper = dayTrade ? kOperDayTrade : kOperNormal;
  const __int128 custo = CustoExato(e.classe, dayTrade, *t1, *r.total2, *e.qtde2, e.corretReal, e.corretPerc, e.taxas);
  r.custo = DivideArredondando(custo, kDenCusto);
  // The cell shows the exact cost at its decimals, not the stored one
  // rounded a second time.
  const int64_t unidade = kEscalaValor / PotenciaDez(e.casas < 4 ? e.casas : 4);
  // An exact cost of 49.6 is stored as 50 but shown as 0 with casas 2, while rounding the 50 again
  // could show 100.
  r.custoMostrado = DivideArredondando(custo, static_cast<__int128>(kDenCusto) * unidade) * unidade;
  r.ajusteNovo = !e.ajusteGuardado;
  r.ajuste = e.ajusteGuardado.value_or(0);
  // The result starts from the stored total unrounded; the rounded t1 serves the cost.
  const int64_t total1 = r.total1 ? *r.total1 : e.total1Guardado.value_or(0);
  const int64_t total2 = *r.total2;
  r.result = (e.comprado ? total2 - total1 : total1 - total2) - r.custo + r.ajuste;
  // The return is measured on the buying leg: the entry of a bought operation, the exit of a sold
  // one. A result of 25000 on a base of 1000000 gives 250, or 2.50 %.
  const int64_t base = e.comprado ? total1 : total2;
  if (base != 0) r.rentab = DivideArredondando(static_cast<__int128>(r.result) * 10000, base);
  const int64_t aliquota = dayTrade ? e.taxas.AliquotaIRDT : e.taxas.AliquotaIRN;
  // A loss gives a negative tax, not zero.
  r.ir = DivideArredondando(static_cast<__int128>(r.result) * aliquota, 10000);
  r.fim = FimRecalculo::Completo;
  return r;
}

}  // namespace qv
