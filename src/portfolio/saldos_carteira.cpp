#include "portfolio/saldos_carteira.h"

#include "portfolio/dinheiro_carteira.h"
#include "portfolio/recalculo_operacao.h"

#include <algorithm>
#include <cstdio>

namespace qv {

SaldosCarteira CalculaSaldos(const std::vector<LancamentoSaldo>& lancamentos, const std::vector<OperacaoSaldo>& operacoes,
                             int64_t limite, int ano, int mes) {
  SaldosCarteira s;
  std::vector<const LancamentoSaldo*> aplicacoes;
  for (const auto& l : lancamentos)
    if (l.aplicacao)
      aplicacoes.push_back(&l);
    else
      s.resgates += l.valor * kEscalaCentavos;
  std::stable_sort(aplicacoes.begin(), aplicacoes.end(),
                   [](const LancamentoSaldo* a, const LancamentoSaldo* b) { return a->data < b->data; });
  for (size_t i = 0; i < aplicacoes.size(); ++i)
    (i == 0 ? s.aplicacaoInicial : s.aplicacoes) += aplicacoes[i]->valor * kEscalaCentavos;

  int64_t caixa = 0;
  for (const auto& o : operacoes) {
    if (o.fechado) {
      s.resultado += o.result.value_or(0);
      continue;
    }
    // An open sale is a debt at its current value: it counts against the
    // position, as its cash counts for it.
    if (o.total2) s.saldoAcoes += o.vendido ? -*o.total2 : *o.total2;
    s.custo += o.custo.value_or(0);
    if (o.total1) caixa += o.vendido ? *o.total1 : -*o.total1;
  }
  s.saldoDisponivel = s.resultado + s.aplicacaoInicial + s.aplicacoes - s.resgates + caixa;
  s.saldoTotal = s.saldoDisponivel + s.saldoAcoes - s.custo;

  int anoRef = ano, mesRef = mes - 1;
  if (mesRef < 1) {
    mesRef = 12;
    --anoRef;
  }
  char ref[32];
  std::snprintf(ref, sizeof ref, "%04d%02d", anoRef, mesRef);
  int64_t irN = 0, irDT = 0, vendasN = 0, vendasDT = 0;
  for (const auto& o : operacoes) {
    if (!o.fechado || !o.ir || o.data2.compare(0, 6, ref) != 0) continue;
    const bool normal = o.oper == kOperNormal;
    (normal ? irN : irDT) += *o.ir;
    int64_t& vendas = normal ? vendasN : vendasDT;
    // Before 2005 the limit did not depend on the month's sales.
    vendas = anoRef < 2005 ? 2 * limite * kEscalaValor : vendas + o.total2.value_or(0);
  }
  // The monthly exemption on sales covers common trades only: a day trade
  // is taxed whatever the month's sales. The R$ 10 minimum (a smaller tax
  // is paid with a later month's) holds for both kinds.
  const int64_t dez = 10 * kEscalaValor;
  s.irNormal = irN >= dez && vendasN > limite * kEscalaValor ? irN : 0;
  s.irDayTrade = irDT >= dez ? irDT : 0;
  return s;
}

RetornoCarteira RetornoSobreInicial(const SaldosCarteira& s) {
  RetornoCarteira r;
  if (s.aplicacaoInicial == 0) {
    r.texto = "0 %";
    return r;
  }
  const int64_t centesimos =
      DivideArredondando(static_cast<__int128>(s.saldoTotal - s.aplicacaoInicial) * 10000, s.aplicacaoInicial);
  r.texto = FormataEscalado(centesimos, 100, 2) + " %";
  if (r.texto.find('-') != std::string::npos) {
    r.cor = RetornoCarteira::Cor::Vermelho;
  } else {
    r.texto = "+" + r.texto;
    r.cor = RetornoCarteira::Cor::Verde;
  }
  return r;
}

}  // namespace qv
