/*
 * Turns one back-test's figures into a 27-cell table row and sorts such rows. MontaLinhaRelConj
 * fills the shown cells first and the sort keys from 15 on afterwards, because the key of the hit
 * rate is cut from its finished text. A click on a heading goes through ColunaDeOrdem to find the
 * key column, and OrdemRelConj then returns a list of row indices, leaving the rows themselves
 * where they are. The starting capital is read and stored under the same settings key, so both
 * functions must derive it from the symbol in the same way.
 */
#include "strategy/corridas/linha_rel_conj.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/numeros.h"

namespace qv {

namespace {

// Losses and costs are subtracted from this, so that a larger one gets a smaller key: 150.25 gives
// 999999984975, below the 999999999000 of 10.00.
constexpr long long kDozeDigitos = 1000000000000LL;  // 10^12
// Added to a balance in cents to keep its key from going negative: -1,234.50 becomes -123450 +
// 999999999 = 999876549, and -9,999,999.99 becomes exactly 0.
constexpr long long kDeslocaSaldo = 999999999LL;

// W: the whole number nearest to x, halves to the even neighbour.
long long Inteiro(double x) { return static_cast<long long>(std::nearbyint(x)); }

// Text and number are set together so that the cell and its sort value agree. A double holds whole
// numbers exactly up to 2^53, so 12-digit keys lose nothing.
void Chave(LinhaRelConj& l, int coluna, long long n) {
  l.texto[static_cast<size_t>(coluna)] = ChaveDoze(n);
  l.valorChave[static_cast<size_t>(coluna)] = static_cast<double>(n);
}

// yyyy-mm-dd of the chart's "dd/mm/yy[ hh:mm]", as the characters fall.
std::string DataIso(const std::string& data) {
  // A date that does not convert is sliced as it came. The length checks below matter for short
  // texts: substr throws when it starts past the end, and size() - 2 would wrap around.
  const std::string amd = DataParaAMD(data).value_or(data);
  const std::string ano = amd.substr(0, std::min<size_t>(4, amd.size()));
  const std::string mes = amd.size() > 4 ? amd.substr(4, 2) : std::string();
  const std::string dia = amd.size() >= 2 ? amd.substr(amd.size() - 2) : amd;
  return ano + "-" + mes + "-" + dia;
}

// The number a key text stands for, digits only; none when empty.
std::optional<double> ValorDoTexto(const std::string& chave) {
  if (chave.empty()) return std::nullopt;
  const std::optional<double> v = LeNumeroPonto(chave);
  return v;
}

}  // namespace

std::string ChaveDoze(long long n) { return ZerosValor(std::to_string(n)); }

std::string TextoDinheiro(double x) { return FormataNumero(x, 2, true); }

LinhaRelConj MontaLinhaRelConj(const LinhaRelatorioConjunto& l, double AplicInicial, long long i) {
  LinhaRelConj r;
  auto& t = r.texto;
  t[0] = ChaveDoze(i);
  t[1] = l.Papel;
  t[2] = std::to_string(l.OperEntr);
  if (l.OperEntr == l.OperSaida) {
    t[3] = "Não";
  } else {
    t[3] = "Sim - " + DataIso(l.UltDataCompr);
    r.cor[3] = CorRelConj::Azul;
  }
  t[4] = std::to_string(l.OperGanha);
  // No entries: the division fails, the cell and its key stay empty.
  if (l.OperEntr != 0) t[5] = TextoDinheiro(l.OperGanha * 100.0 / l.OperEntr) + "%";
  const int perdas = l.OperEntr - l.OperGanha;  // Oper, nothing sets it
  t[6] = std::to_string(perdas);
  t[7] = std::to_string(l.MaxGanhoX);
  t[8] = std::to_string(l.MaxPerdaX);
  t[9] = TextoDinheiro(l.OperGanha != 0 ? l.MaiorGanho : 0);
  r.cor[9] = CorRelConj::Verde;
  t[10] = "(" + TextoDinheiro(perdas != 0 ? l.MaiorPerda : 0) + ")";
  r.cor[10] = CorRelConj::Vermelho;
  t[11] = "(R$ " + TextoDinheiro(l.CorrEmo) + ")";
  r.cor[11] = CorRelConj::Vermelho;
  const double resultado = l.Aplic - AplicInicial;
  // A balance equal to the starting capital is not a gain, so it is shown red and in parentheses.
  // A loss keeps its minus sign inside them: 9,500 from 10,000 gives "(R$ -500,00) " and
  // "(-5,00%)".
  const bool ganho = l.Aplic > AplicInicial;
  t[12] = ganho ? "R$ " + TextoDinheiro(resultado) : "(R$ " + TextoDinheiro(resultado) + ") ";
  if (AplicInicial != 0) {
    const std::string p = TextoDinheiro(resultado * 100 / AplicInicial);
    t[13] = ganho ? p + "%" : "(" + p + "%)";
  }
  const CorRelConj cor = ganho ? CorRelConj::Verde : CorRelConj::Vermelho;
  r.cor[12] = r.cor[13] = r.cor[14] = cor;
  t[14] = "R$ " + TextoDinheiro(l.Aplic);
  r.negrito[14] = true;

  Chave(r, 15, l.OperEntr);
  Chave(r, 16, l.OperGanha);
  if (!t[5].empty()) {
    // The text has two fixed decimals, so its bare digits are the rate in hundredths: 7 wins in 12
    // entries show "58,33%" and sort as 5833, below the 10000 of "100,00%".
    std::string digitos;
    for (char c : t[5])
      if (c != '%' && c != ',' && c != '.') digitos.push_back(c);
    t[17] = ZerosValor(digitos);
    r.valorChave[17] = ValorDoTexto(digitos);
  }
  Chave(r, 18, perdas);
  Chave(r, 19, l.MaxGanhoX);
  Chave(r, 20, l.MaxPerdaX);
  Chave(r, 21, l.OperGanha != 0 ? Inteiro(l.MaiorGanho * 100) : 0);
  Chave(r, 22, perdas != 0 ? kDozeDigitos - Inteiro(l.MaiorPerda * 100) : kDozeDigitos);
  Chave(r, 23, kDozeDigitos - Inteiro(l.CorrEmo * 100));
  const long long saldo = Inteiro(l.Aplic * 100) + kDeslocaSaldo;
  // Result, percentage and balance share one key: for the same positive starting capital all three
  // rank the rows alike.
  for (int c : {24, 25, 26}) Chave(r, c, saldo);
  return r;
}

// The cells arrive ready in t, so nothing is computed here except the row number in cell 0, which
// is why the copy starts at 1. No colour is set, so the row keeps the default one.
LinhaRelConj LinhaDoTotal(const LinhaTotal& t, long long i) {
  LinhaRelConj r;
  r.total = true;
  r.texto[0] = ChaveDoze(i);
  for (size_t k = 1; k < static_cast<size_t>(kColunasRelConj); ++k) r.texto[k] = t.sub[k];
  for (int k : LinhaTotal::negrito) r.negrito[static_cast<size_t>(k)] = true;
  for (size_t k = 15; k < static_cast<size_t>(kColunasRelConj); ++k) r.valorChave[k] = t.valor[k];
  return r;
}

std::string ResumoRelConj(TipoRelConj tipo, const std::string& Nomes, long long i, double AplicInicial) {
  const bool c = tipo == TipoRelConj::Calibracao;
  return "Estratégia - " + Nomes + "    ///    Simulação com " + std::to_string(i) +
         (c ? " calibrações" : " ativos") + "\r\nAplicação Inicial = R$ " + TextoDinheiro(AplicInicial) +
         (c ? " por calibração" : " por ativo");
}

// A click on shown column 10 gives chave[10] = 22, hence model column 21, the key of the largest
// gain. A k outside 1 to 15 has no separate key and gives k - 1.
int ColunaDeOrdem(int k) {
  // Shown columns 3 and 5 to 15 sort by their key columns 16 to 27; 1, 2
  // and 4 by their own text. Model columns count from 0.
  static constexpr int chave[16] = {0, 1, 2, 16, 4, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
  if (k < 1 || k > 15) return k - 1;
  return chave[k] - 1;
}

std::vector<int> OrdemRelConj(const std::vector<LinhaRelConj>& linhas, int coluna, bool descendente) {
  std::vector<int> ordem(linhas.size());
  std::iota(ordem.begin(), ordem.end(), 0);
  // An unknown column leaves the rows in the order they were added.
  if (coluna < 0 || coluna >= kColunasRelConj) return ordem;
  const auto c = static_cast<size_t>(coluna);
  const bool numerica = coluna >= 15;
  auto menor = [&](int a, int b) {
    const LinhaRelConj& x = linhas[static_cast<size_t>(a)];
    const LinhaRelConj& y = linhas[static_cast<size_t>(b)];
    if (numerica) {
      // An empty key first, as an empty text sorts.
      const std::optional<double>& u = x.valorChave[c];
      const std::optional<double>& v = y.valorChave[c];
      // Two empty keys compare as equal; the sort needs this strict order to be well defined.
      if (!u || !v) return !u && v.has_value();
      return *u < *v;
    }
    return x.texto[c] < y.texto[c];
  };
  // Descending swaps the arguments instead of reversing the result, which would also reverse rows
  // of equal key. Empty keys then come last.
  if (descendente)
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return menor(b, a); });
  else
    std::stable_sort(ordem.begin(), ordem.end(), menor);
  return ordem;
}

SimboloDaLinha DivideSimbolo(const std::string& papel) {
  // Only the first dot splits: "A.B.D" gives "A" and "B.D", and a name without a dot gets an empty
  // period.
  const size_t ponto = papel.find('.');
  if (ponto == std::string::npos) return {papel, {}};
  return {papel.substr(0, ponto), papel.substr(ponto + 1)};
}

double CapitalInicialGuardado(const std::string& simbolo) {
  if (simbolo.empty()) return 10000;
  const std::optional<double> v = LeNumero(LeConfig(kAplicacao, "LastAplic", SimboloParaArquivo(simbolo)));
  return v && std::isfinite(*v) ? *v : 10000;
}

void GuardaCapitalInicial(const std::string& simbolo, double capital) {
  if (simbolo.empty() || !std::isfinite(capital)) return;
  GravaConfig(kAplicacao, "LastAplic", SimboloParaArquivo(simbolo), TextoNumero(capital));
}

}  // namespace qv
