/*
 * Finds a price for an open position and works out what closing at it would yield. The price comes
 * from a live record, a CarteiraCot entry or the newest readable daily close, each read into
 * hundredths and nullopt when there is none. MarcaMercado takes the quote as the exit leg of the
 * row, runs RecalculaOperacao and returns the outcome as column values, leaving the writing to its
 * caller.
 */
#include "portfolio/valoriza_carteira.h"

#include "common/conversoes.h"
#include "common/embaralha.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"

#include <cmath>

namespace qv {

std::optional<int64_t> PrecoDoRegistroVivo(std::string_view registro, std::string_view simbolo) {
  // The live sources separate the fields with "-" and write a minus inside
  // a number as "m"; a price written so is no price to value a position at.
  const size_t a = registro.find('-');
  if (a == std::string_view::npos) return std::nullopt;
  if (!IguaisSemCaixa(AparaBrancos(registro.substr(0, a)), AparaBrancos(simbolo))) return std::nullopt;
  const size_t b = registro.find('-', a + 1);
  // The price may be the last field; then it runs to the end of the record.
  const std::string_view campo = registro.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
  const auto x = LeNumeroPonto(AparaBrancos(campo));
  // The upper bound keeps llround, and the later step from hundredths to 10000, within int64_t.
  if (!x || *x < 0 || *x > 1e15) return std::nullopt;
  return std::llround(*x);
}

std::optional<int64_t> PrecoDaEntradaCarteiraCot(std::string_view entrada, std::string_view data,
                                                 std::string_view hora) {
  // The closing space makes the whole time match: a stamp of 10:15 does not accept an entry of
  // 10:15:30.
  const std::string carimbo = std::string(data) + " " + std::string(hora) + " ";
  if (data.empty() || entrada.substr(0, carimbo.size()) != carimbo) return std::nullopt;
  const auto n = LeInteiro(entrada.substr(carimbo.size()));
  if (!n || *n < 0) return std::nullopt;
  return static_cast<int64_t>(*n);
}

std::optional<CotacaoMercado> FechamentoDiario(std::string_view simbolo) {
  BancoDados banco;
  if (!banco.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) return std::nullopt;
  std::optional<CotacaoMercado> c;
  banco.ParaCadaLinha("SELECT Data, Fech FROM tblCot WHERE Papel = ? AND length(Data) = 8 ORDER BY Data DESC",
                      {std::string(simbolo)}, [&](const Linha& l) {
                        const auto x = LeNumeroPonto(Desembaralha(l.Texto("Fech")));
                        if (!x) return true;  // an unreadable day: the one before it
                        // Fech is in hundredths and may carry a fraction; two more digits are kept
                        // for the rounding, so 1234.75 becomes 123475 and then 1235.
                        c = CotacaoMercado{DivideArredondando(static_cast<__int128>(*x * 100), 100), l.Texto("Data")};
                        return false;
                      });
  return c;
}

Campos MarcaMercado(const Linha& l, const std::optional<CotacaoMercado>& cotacao, const std::string& hora,
                    ClasseProduto classe, bool cotadoPorMil, int64_t corretReal, int64_t corretPerc,
                    const TaxasCarteira& taxas, int casas) {
  Campos c;
  // Each column starts empty and is returned even when nothing defines it, so that a value from an
  // earlier mark need not linger.
  for (const char* coluna : kColunasMercado) c.push_back({coluna, Valor()});
  auto define = [&](const char* coluna, Valor v) {
    for (auto& [nome, valor] : c)
      if (nome == coluna) valor = std::move(v);
  };
  if (!cotacao) {
    define("MercOper", kSemCotacao);
    return c;
  }
  EntradaRecalculo e;
  e.comprado = !ValorVerdadeiro(l["Vendido"]);
  e.simbolo = l.Texto("Ativo");
  e.classe = classe;
  e.cotadoPorMil = cotadoPorMil;
  e.casas = casas;
  e.taxas = taxas;
  e.corretReal = corretReal;
  e.corretPerc = corretPerc;
  e.qtde1 = LeValorGuardado(l.Texto("Qtde1"));
  // Rounded to the decimals of the cell, since RecalculaOperacao expects prices as shown.
  if (const auto p = LeValorGuardado(l.Texto("Preco1"))) e.preco1 = ArredondaCasas(*p, kEscalaValor, casas);
  // The exit quantity the user typed stays; none or 0 takes the entry's.
  e.qtde2 = LeValorGuardado(l.Texto("Qtde2"));
  if (!e.qtde2 || *e.qtde2 == 0) e.qtde2 = e.qtde1;
  // From hundredths to the 10000 scale: 3050 becomes 305000.
  e.preco2 = cotacao->centesimos * 100;
  e.data1 = AMDParaData(l.Texto("Data1"));
  // Both dates pass through the same conversion because they are compared as texts; a quote of the
  // entry day makes the mark a day trade.
  e.data2 = AMDParaData(cotacao->dataAMD);
  e.total1Guardado = LeValorGuardado(l.Texto("Total1"));
  e.ajusteGuardado = LeValorGuardado(l.Texto("Ajuste"));
  const ResultadoRecalculo r = RecalculaOperacao(e);
  define("MercData2", cotacao->dataAMD);
  define("MercHora2", hora);
  define("MercPreco2", std::to_string(*e.preco2));
  // The exit total can exist without an entry total, so it is set apart from the values below.
  if (r.total2) define("MercTotal2", std::to_string(*r.total2));
  // Before Completo the other fields still hold their default zeros, which would read as computed
  // amounts.
  if (r.fim == FimRecalculo::Completo) {
    define("MercCusto", std::to_string(r.custo));
    define("MercResult", std::to_string(r.result));
    if (r.rentab) define("MercRentab", std::to_string(*r.rentab));
    define("MercOper", r.oper);
    define("MercIR", std::to_string(r.ir));
  }
  return c;
}

}  // namespace qv
