/*
 * Keeps the order panel's link and operations as text settings, one section per robot line number.
 * HoraEntr holds the stamp of a line's latest entry, and that stamp ends the names of the keys for
 * the entry's and exit's times and prices. An entry therefore counts as open while HoraEntr is
 * filled and its Hr-Sai- key is empty; the clearing and the recording both go by that test. Buys
 * and sells have separate lines, so closing a position writes on the line opposite to the order's
 * direction.
 */
#include "trading/manual/linhas_zqop.h"

#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

namespace {

std::string Le(int linha, std::string_view chave) {
  return LeConfig(kAplicacaoRoboZQOP, std::to_string(linha), chave);
}
void Grava(int linha, std::string_view chave, std::string_view valor) {
  GravaConfig(kAplicacaoRoboZQOP, std::to_string(linha), chave, valor);
}

}  // namespace

std::optional<LinhasZQOP> LinhasDaJanela(int n) {
  if (n < 1 || n > 5) return std::nullopt;
  const std::string centavo = "\xC2\xA2";
  return LinhasZQOP{88 + 2 * n, 89 + 2 * n, centavo + std::to_string(n) + "c", centavo + std::to_string(n) + "v"};
}

std::string TextoPrecoTick(double preco, std::string_view simbolo) {
  const std::string s = Maiusculas(simbolo);
  // The rounding works on the count of ticks: a WIN price of 127502,5 is 25500,5 ticks, goes to
  // the even 25500 and comes out as 127500 before grouping.
  if (s.size() == 6 && (s.starts_with("WIN") || s.starts_with("IND")))
    return FormataNumero(std::nearbyint(preco / 5) * 5, 0, true);
  if (s.size() == 6 && (s.starts_with("WDO") || s.starts_with("DOL")))
    return FormataNumero(std::nearbyint(preco / 0.5) * 0.5, 1, true);
  return FormataNumero(preco, 2, true);
}

std::string CarimboMinutoZQOP(std::string_view simbolo) {
  const std::string registro = LeConfig(kAplicacao, kSecaoFeeder, Maiusculas(simbolo));
  const size_t traco = registro.rfind('-');
  if (traco == std::string::npos) return "";
  std::string hora = registro.substr(traco + 1);
  for (size_t p; (p = hora.find("/20")) != std::string::npos;) hora.replace(p, 3, "/");
  // Fourteen characters hold a date with a two-digit year, the hour and the minute, separators
  // included, so the seconds fall off.
  const std::string carimbo = DataHoraParaAMDHM(hora.substr(0, 14));
  if (carimbo == "000000000000" || !LeInteiro(carimbo)) return "";
  return carimbo;
}

// Writes six keys and leaves the entry and exit keys alone, so an operation the user chose to keep
// survives being linked again. Status "1" is what ZeraZQOPRobot later takes as an earlier link.
void GravaVinculoZQOP(const LinhasZQOP& l, int janela, std::string_view simbolo) {
  for (int linha : {l.compra, l.venda}) {
    const bool compra = linha == l.compra;
    Grava(linha, "Status", "1");
    Grava(linha, "Bloq", "0");
    Grava(linha, "Chave", std::to_string(linha));
    Grava(linha, "Nome", (compra ? "Zove_Compra" : "Zove_Venda") + std::to_string(janela));
    Grava(linha, "Papel", simbolo);
    Grava(linha, "Sentido", compra ? "C" : "V");
  }
}

void ZeraZQOPRobot(const LinhasZQOP& l, Dialogos& d) {
  for (int linha : {l.compra, l.venda}) {
    const std::string secao = std::to_string(linha);
    if (Le(linha, "Status") == "1" && linha == l.compra) {
      // Deleting a line with an open entry would lose a position the screen holds.
      const RespostaMsg r = d.Mensagem(
          "Já existia um Diraradu anterior vinculado\r\nà Tela ZQOP (Operação Avançada). Deseja mantê-lo?\r\n\r\nSe "
          "você está retomando uma operação clique em \"SIM\".",
          "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta);
      if (r == RespostaMsg::Sim) return;
    }
    // A line that still holds an open entry is deleted only when the user says so.
    const std::string entrada = Le(linha, "HoraEntr");
    // A refusal spares this line alone; the loop still goes on to the other one.
    if (!entrada.empty() && Le(linha, "Hr-Sai-" + entrada).empty() &&
        d.Mensagem("A linha " + secao + " da Tela ZQOP tem uma operação em aberto.\r\nDeseja apagá-la mesmo assim?",
                   "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
      continue;
    ApagaConfig(kAplicacaoRoboZQOP, secao);
  }
}

Operacao RegistraOperacaoLinha(const LinhasZQOP& l, bool compra, bool zera, bool vira, std::string_view precoTexto,
                               std::string_view simbolo, Dialogos& d) {
  const auto preco = LeNumero(precoTexto);
  if (!preco || !(*preco > 0)) {
    d.Mensagem("Preço inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return {ResultadoOperacao::Recusada, {}};
  }
  const std::string carimbo = CarimboMinutoZQOP(simbolo);
  if (carimbo.empty()) {
    d.Mensagem("Erro na captura da cotação.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return {ResultadoOperacao::Recusada, {}};
  }
  const std::string valor = TextoNumero(*preco);
  if (zera) {
    // A buy that zeroes closes the sell line. The exit keys are named by the entry's stamp; the
    // present minute goes in as the exit time.
    const int linha = compra ? l.venda : l.compra;
    const std::string entrada = Le(linha, "HoraEntr");
    if (!entrada.empty()) {
      Grava(linha, "Hr-Sai-" + entrada, carimbo);
      Grava(linha, "Prc-Sai-" + entrada, valor);
    }
  }
  // zera alone stops here after the exit, and vira alone has nothing to record; both together go
  // on to the opposite entry, and neither means a plain entry.
  if (zera != vira) return {};
  const int linha = compra ? l.compra : l.venda;
  // Exits are filed under their entry's stamp, so a and b both filled mean that an entry made in
  // this same minute has already been closed.
  const std::string a = Le(linha, "Hr-Entr-" + carimbo), b = Le(linha, "Hr-Sai-" + carimbo);
  const std::string h = Le(linha, "HoraEntr");
  const std::string x = h.empty() ? "" : Le(linha, "Hr-Sai-" + h);
  if (!a.empty() && !b.empty()) {
    // A same-minute collision: the five keys are left as they are (blanking
    // them would lose the minute's entry and exit), and the user repeats.
    d.Mensagem("Problema ao enviar ordem, execute o comando novamente.", "Problema: Repita a Operação",
               BotoesMsg::Ok, IconeMsg::Critico);
    return {ResultadoOperacao::Recusada, {}};
  }
  if (h.empty() || !x.empty()) {
    Grava(linha, "HoraEntr", carimbo);
    Grava(linha, "Hr-Entr-" + carimbo, carimbo);
    Grava(linha, "Prc-Entr-" + carimbo, valor);
    return {ResultadoOperacao::Entrada, {}};
  }
  d.Mensagem("Operação em andamento na Tela ZQOP. Zere a posição antes de reabri-la.", "Problema: Zere a Operação",
             BotoesMsg::Ok, IconeMsg::Critico);
  return {ResultadoOperacao::PosicaoAberta,
          TextoPrecoTick(LeNumero(Le(linha, "Prc-Entr-" + h)).value_or(0), simbolo)};
}

}  // namespace qv
