/*
 * Builds the texts click trading sends to the order router and turns the stored router positions
 * into a money result. TextoOrdemClick gets its key and identifier ready-made from the caller,
 * while ComandoRobo works the key out through ChaveRobo. Prices are written as whole hundredths
 * and FinanceiroGlobal reads them back in the same unit. The only thing kept between calls is the
 * quantity that LoteAtivo writes to the settings.
 */
#include "strategy/ordem_click.h"

#include "common/conversoes.h"
#include "common/md5.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

std::string ChaveRobo(const Sessao& s) {
  return CalculaMD5(s.Log_Codigo + LeConfig(kAplicacao, "Pref", "ChaveRoteador", "QvRzq") + s.TokenSessao);
}

double LoteAtivo(std::string_view simbolo, int janela) {
  const std::string secao = "Lote-Graf-" + std::to_string(janela);
  double lote = LeNumero(LeConfig("DudodoDedor", secao, simbolo)).value_or(0);
  if (!(lote > 0)) lote = LeNumero(LeConfig(kAplicacao, "Cad-Lote", simbolo)).value_or(0);
  if (!(lote > 0)) lote = 0;
  // Written on every call, so a quantity found in Cad-Lote becomes the window's own and later
  // changes there no longer reach it. A stored 0 fails the test above, so Cad-Lote is read again
  // next time.
  GravaConfig("DudodoDedor", secao, simbolo, TextoNumero(lote));
  return lote;
}

std::string IdOrdemClick(int janela, const DataHora& a) {
  // Rounded rather than cut: 10:30:15.250 is 37815.25 seconds and gives 3781525.
  const long centesimos = std::lround((a.hora * 3600 + a.minuto * 60 + a.segundo + a.milissegundo / 1000.0) * 100);
  char data[16];
  std::snprintf(data, sizeof data, "%04d%02d%02d", a.ano, a.mes, a.dia);
  return std::to_string(janela) + "." + data + "-" + std::to_string(centesimos);
}

std::string TextoOrdemClick(std::string_view chave, std::string_view simbolo, int32_t qtde, double preco, int lado,
                            int stop, std::string_view id, int janela) {
  std::string s(simbolo);
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  const std::string centavos = std::to_string(std::llround(preco * 100));
  std::string t = std::string(lado != 0 ? "VENDA " : "COMPRA ") + std::string(chave) + " " + Maiusculas(s) + "\r\n";
  t += "Preço: " + centavos + "\r\n";
  t += "Qtde: " + std::to_string(qtde) + "\r\n";
  if (stop == 1) t += "Disparo: " + centavos + "\r\nTipo: LOSS\r\n";
  t += "Auto: " + std::string(id) + "Nome: BClick-Graf-" + std::to_string(janela);
  return t;
}

std::string ComandoRobo(const Sessao& s) { return "G " + ChaveRobo(s) + " G"; }

std::optional<Financeiro> FinanceiroGlobal(std::string_view secao, std::string_view chave, double ultimoFech) {
  if (ultimoFech == 0) return std::nullopt;
  Financeiro f;
  auto fator = [](std::string_view simbolo) {
    const std::string raiz(simbolo.substr(0, 3));
    if (raiz == "WIN") return 0.2;
    if (raiz == "WDO") return 10.0;
    if (raiz == "DOL") return 50.0;
    const std::string cad = LeConfig(kAplicacao, "Cad-Fator", simbolo);
    // The cached factor is in 1/100000 units, so "20000" gives 0.2; the RZQ one below is in
    // hundredths.
    if (const auto v = LeNumero(cad)) return cad == "0" ? 1.0 : *v / 100000;
    const auto rzq = LeNumero(LeConfig("RZQ", "Fator", simbolo));
    return rzq ? *rzq / 100 : 1.0;
  };
  auto soma = [&](std::string_view simbolo, const std::string& valor) {
    const size_t barra = valor.find('|');
    if (barra == std::string::npos) return;
    const double qtde = LeNumero(valor.substr(0, barra)).value_or(0);
    const double preco = LeNumero(valor.substr(barra + 1)).value_or(0) / 100;
    if (qtde == 0) {
      f.resultado += preco;
      return;
    }
    f.quantidade += qtde;
    // With the last price at 120100, a WIN entry "2|12000000" gives (120100 - 120000) x 2 x 0.2 =
    // 40. A negative quantity gains when the price falls.
    f.resultado += (ultimoFech - preco) * qtde * fator(simbolo);
  };
  if (chave.empty()) {
    for (const auto& [k, v] : ListaConfig("FinancGlobal", secao)) soma(k, v);
  } else {
    soma(chave, LeConfig("FinancGlobal", secao == "PAPEL" ? "PAPEL" : "JJ", chave));
  }
  return f;
}

}  // namespace qv
