#include "dia_vx.h"

#include <set>

#include "platform/numeros.h"
#include "robos/executor_robos.h"
#include "robos/fluxo_sinais_vx.h"
#include "robos/texto_vx.h"

namespace qv::teste {

std::string GraficoTesteVX::VXCot(std::string_view campo, bool ant) {
  const auto& barra = ant ? anterior : ultima;
  const auto it = barra.find(std::string(campo));
  return it == barra.end() ? "" : it->second;
}

void GraficoTesteVX::AbreIntraday(std::string_view s, int minutos) {
  simbolo = std::string(s);
  periodo = "Intraday";
  intervalo = std::to_string(minutos);
  titulo = simbolo + " (" + intervalo + ")";
  ++aberturas;
}

DiaVX::DiaVX(const DataHora& inicio, bool naBolsa)
    : relogio(inicio),
      c{naBolsa ? static_cast<const Relogio&>(bolsa) : relogio, config, fluxo, &grafico,
        {"U123", "tok456", "user@example.com"}, &presenca, &dialogos,
        "/nonexistent/robos-teste"} {
  e.AjusteMax = "50";
  Sinal("Z26#");
  Cotacoes(125400, 125400);
}

void DiaVX::Robo(int i, const std::string& papel, const std::string& qtde, const std::string& nome,
                 const std::string& ajuste, const std::string& grupo) {
  LinhaRoboVX& r = e.robos[i];
  r.rPapel = papel;
  r.rQtde = qtde;
  r.lAtQt = papel.substr(0, 1) + qtde;
  r.lNome = nome;
  r.rAjusteE = ajuste;
  r.l2N = grupo;
  NovoRoboVX(e, i);
}

void DiaVX::Sinal(const std::string& mensagem) { FazVX(mensagem, c.relogio.Agora(), fluxo); }

std::string DiaVX::Item(int k, char lado, const std::string& preco, const std::string& dia, const std::string& hhmm) {
  return "T" + std::to_string(k) + "@" + lado + "@" + preco + "@" + dia + hhmm + "00";
}

void DiaVX::Cotacoes(double win, double ind) {
  const std::string quando = DataCurtaVX(c.relogio.Agora()) + " " + HoraVX(c.relogio.Agora());
  config.Grava("Quorvex", "Feeder", "WIN" + fluxo.UltSinalVX,
               "WIN" + fluxo.UltSinalVX + "-" + FormataNumero(win * 100, 0) + "-0-0-" + quando);
  config.Grava("Quorvex", "Feeder", "IND" + fluxo.UltSinalVX,
               "IND" + fluxo.UltSinalVX + "-" + FormataNumero(ind * 100, 0) + "-0-0-" + quando);
}

void DiaVX::Liga() {
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  SaidasRobosVX s;
  ClicaLigarVX(e, c, s);
  Executa(s);
}

void DiaVX::Monitor(const std::string& resposta) {
  const EstadoGerenciadorVX antes = e;
  const bool ligado = e.lblON == kVXLigado;
  const size_t ordensAntes = ordens.size(), comandosAntes = comandos.size(), registrosAntes = RegistrosEsperando();
  const int avisosAntes = avisos;
  SaidasRobosVX s;
  MonitorRespondeuVX(e, c, resposta, s);
  Executa(s);
  ConfereInvariantes(antes, ligado, ordensAntes, comandosAntes, avisosAntes, registrosAntes);
}

void DiaVX::Desliga() {
  SaidasRobosVX s;
  ClicaLigarVX(e, c, s);
  Executa(s);
}

void DiaVX::Executa(SaidasRobosVX& s) {
  for (const ArquivoVX& a : s.arquivos) arquivos.push_back(a);
  for (const EmailVX& m : s.emails) emails.push_back(m);
  for (const std::string& x : s.erros) erros.push_back(x);
  for (const ComandoRoteadorVX& k : s.comandos) comandos.push_back(k);
  if (s.reiniciaTimerSinais) ++reiniciosTimerSinais;
  if (s.conectaMonitor) ++conexoesMonitor;
  if (s.avisaTemOrdem) {
    ++avisos;
    if (presenca.janela) RoteadorAvisado();
  }
  s.Limpa();
}

size_t DiaVX::RegistrosEsperando() const {
  size_t n = 0;
  for (const auto& valor : config.Valores())
    if (std::get<0>(valor.first) == "VX.TEMORDEM") ++n;
  return n;
}

std::vector<OrdemRecebidaVX> DiaVX::NovasOrdens() const {
  return {ordens.begin() + static_cast<long>(ordensAntesDoTique_), ordens.end()};
}

void DiaVX::Tique(int vezes) {
  for (int n = 0; n < vezes; ++n) {
    const EstadoGerenciadorVX antes = e;
    const bool ligado = e.lblON == kVXLigado;
    ordensAntesDoTique_ = ordens.size();
    const size_t comandosAntes = comandos.size();
    const size_t registrosAntes = RegistrosEsperando();
    const int avisosAntes = avisos;
    SaidasRobosVX s;
    TiqueCotacaoVX(e, c, s);
    Executa(s);
    // A daily reset may switch on as scheduled, inside the tick.
    ConfereInvariantes(antes, ligado || e.lblON == kVXLigado, ordensAntesDoTique_, comandosAntes, avisosAntes,
                       registrosAntes);
    RoteadorPasso();
    relogio.Avanca(350);
  }
}

// The stand-in takes every waiting record, acknowledges it (unless its
// row's script is silent), gives it a number and its first answer.
void DiaVX::RoteadorAvisado() {
  std::vector<std::pair<std::string, std::string>> registros;
  for (const auto& [nome, valor] : config.Valores())
    if (std::get<0>(nome) == "VX.TEMORDEM" && std::get<1>(nome) == "ORDEM") registros.push_back({std::get<2>(nome), valor});
  for (const auto& [chaveRegistro, texto] : registros) {
    config.Apaga("VX.TemOrdem", "Ordem", chaveRegistro);
    OrdemRecebidaVX o;
    o.texto = texto;
    const size_t auto_ = texto.find("Auto: "), nome = texto.find("Nome: ");
    o.chave = texto.substr(auto_ + 6, nome - auto_ - 6);
    o.linha = std::stoi(o.chave);
    o.dia = o.chave.substr(o.chave.find('@') + 1);
    const size_t preco = texto.find("Preço: "), qtde = texto.find("Qtde: ");
    o.precoCentavos = texto.substr(preco + 8, texto.find("\r\n", preco) - preco - 8);
    o.qtde = texto.substr(qtde + 6, texto.find("\r\n", qtde) - qtde - 6);
    o.compra = texto.starts_with("COMPRA ");
    auto& roteiros = o.compra ? roteirosSaida_ : roteiros_;
    o.roteiro = roteiros.count(o.linha) ? roteiros[o.linha] : RoteiroVX{};
    o.numero = std::to_string(++numero_);
    const size_t traco = o.chave.rfind('-');
    if (!o.roteiro.silencio) {
      config.Grava("EnvioOrdemRbt", o.chave.substr(0, traco), o.chave.substr(traco + 1), "OK");
      config.Grava("RoboGrafico", o.chave, "OK", o.numero);
      config.Grava("GetExecHr", o.numero, "Hora", "10:00:00");
    }
    ordens.push_back(o);
  }
  for (size_t k = ordensAntesDoTique_; k < ordens.size(); ++k)
    if (!ordens[k].roteiro.silencio && ordens[k].proxima == 0) {
      // The first answer comes with the acknowledgement.
      OrdemRecebidaVX& o = ordens[k];
      const RespostaVX& r = o.roteiro.respostas.front();
      config.Grava("GetExecStatus", o.numero, "Status", r.status);
      config.Grava("GetExec", o.numero, r.status, r.preco.empty() ? o.precoCentavos : r.preco);
      config.Grava("GetExecQt", o.numero, r.status, r.qtde.empty() ? o.qtde : r.qtde);
      o.proxima = 1;
    }
}

void DiaVX::RoteadorPasso() {
  for (size_t k = 0; k < ordensAntesDoTique_ && k < ordens.size(); ++k) {
    OrdemRecebidaVX& o = ordens[k];
    if (o.roteiro.silencio || o.proxima >= o.roteiro.respostas.size()) continue;
    const RespostaVX& r = o.roteiro.respostas[o.proxima++];
    config.Grava("GetExecStatus", o.numero, "Status", r.status);
    config.Grava("GetExec", o.numero, r.status, r.preco.empty() ? o.precoCentavos : r.preco);
    config.Grava("GetExecQt", o.numero, r.status, r.qtde.empty() ? o.qtde : r.qtde);
  }
}

// From the 16:42 bar on (with readable bars after midday), a robot that
// stayed "Ativo" through a pass although its signal has bought back: every
// exit rule would have taken it out.
std::string DiaVX::PosicionadoNoFechamento(const EstadoGerenciadorVX& antes) {
  const auto ultima = NumVX(grafico.VXCot("HoraMin", false)), anterior = NumVX(grafico.VXCot("HoraMin", true));
  const auto mi = NumVX(grafico.VXCot("Mi", false)), miAnt = NumVX(grafico.VXCot("Mi", true));
  const auto maAnt = NumVX(grafico.VXCot("Ma", true));
  if (!ultima || !anterior || *ultima < 1642 || *anterior < 1154 || !mi || !miAnt || !maAnt || *mi <= 0 || *miAnt <= 0)
    return "";
  for (int i = 0; i < kRobosVX; ++i) {
    const LinhaRoboVX& r = e.robos[i];
    if (!r.emUso || r.lStatus != "Ativo" || antes.robos[i].lStatus != "Ativo") continue;
    const auto s = NumVX(r.tagStatus);
    if (!s || *s < 1 || *s > kVariantesVX) continue;
    const int q = *s == 6 ? 5 : static_cast<int>(*s);
    const auto compra = NumVX(e.variantes[static_cast<int>(*s)].PrecoSinalC);
    if (!fluxo.SeriesVX[q].empty() && compra && *compra > 0) return "robô " + std::to_string(i) + " posicionado no fechamento";
  }
  return "";
}

void DiaVX::ConfereInvariantes(const EstadoGerenciadorVX& antes, bool ligadoAntes, size_t ordensAntes,
                               size_t comandosAntes, int avisosAntes, size_t registrosAntes) {
  const std::string quando = HoraVX(c.relogio.Agora());
  auto viola = [&](const std::string& t) { violacoes.push_back(quando + ": " + t); };
  // A scheduled switch-on in the tick (the daily reset's) sends its own
  // commands, and the pass after it may trade.
  if (!ligadoAntes && e.lblON != kVXLigado) {
    if (ordens.size() != ordensAntes || avisos != avisosAntes) viola("ordem enviada com o gerenciador desligado");
    // The switch-on's own command goes out before its checks, also when
    // one of them then refuses (a scheduled switch-on in the tick).
    for (size_t k = comandosAntes; k < comandos.size(); ++k)
      if (!comandos[k].texto.starts_with("X ")) viola("comando enviado com o gerenciador desligado");
    if (RegistrosEsperando() > registrosAntes) viola("registro gravado com o gerenciador desligado");
  }
  if (ligadoAntes && e.lblON == kVXLigado) {
    const std::string fechamento = PosicionadoNoFechamento(antes);
    if (!fechamento.empty()) viola(fechamento);
  }
  for (size_t k = ordensAntes; k < ordens.size(); ++k) {
    const OrdemRecebidaVX& o = ordens[k];
    // After a remote zeroing of the day only exits go out.
    if (antes.ZeradoRemoto && e.ZeradoRemoto && o.chave.find("V#") != std::string::npos)
      viola("entrada do robô " + std::to_string(o.linha) + " depois do zeramento remoto");
    // A daily reset in the tick puts every robot to "OFF" before the pass.
    const bool reinicio = !antes.DiaSinal.empty() && antes.DiaSinal != e.DiaSinal;
    const std::string st = reinicio ? "OFF" : antes.robos[o.linha].lStatus;
    const auto p = LeInteiro(o.precoCentavos);
    if (!p || *p <= 0 || *p % 500 != 0) viola("preço fora do tick: " + o.precoCentavos);
    const std::string robo = std::to_string(o.linha);
    if (o.compra) {
      // An exit comes from a robot in position (or one its exit already
      // waits for, or one parked in "Mico.V" that an exit command takes
      // out), buys back what the entry sold, once a day.
      static const std::set<std::string> posicionados = {"Ativo", "Gain.C", "Envio.C", "Parc.V", "Book.V", "Mico.V"};
      // A position reinstated today (its sell filled after all, once a day
      // at most) leaves "Fora" or "Erro.C" and may exit once more.
      const bool reinstaurado = e.robos[o.linha].DataReinstaura == o.dia;
      // A further buy completes a done exit whose sell filled beyond it: it
      // comes from "Fora" and buys the difference, and is no second exit.
      const LinhaRoboVX& depois = e.robos[o.linha];
      const bool completa = st == "Fora" && depois.DiaCompradoAntes == o.dia &&
                            depois.CompradoAntes > 0;
      if (!posicionados.count(st) && !completa && !(reinstaurado && (st == "Fora" || st == "Erro.C")))
        viola("saída do robô " + robo + " em " + st);
      const double antesComprado = completa ? depois.CompradoAntes : 0;
      const auto vendido = NumVX(depois.venda.exec), qtde = NumVX(o.qtde);
      if (!vendido || !qtde || *vendido != *qtde + antesComprado)
        viola("saída do robô " + robo + " de " + o.qtde + " contratos, vendidos " + depois.venda.exec);
      if (!completa && ++saidasDoDia_[robo + "@" + o.dia] > (reinstaurado ? 2 : 1))
        viola("segunda saída do robô " + robo + " em " + o.dia);
      continue;
    }
    if (st != "Pronto" && st != "OFF" && st != "PulaStat") viola("ordem do robô " + robo + " em " + st);
    if (++entradasDoDia_[robo + "@" + o.dia] > 1) viola("segunda entrada do robô " + robo + " em " + o.dia);
  }
  // An order change moves a resting buy to a price on the tick.
  for (size_t k = comandosAntes; k < comandos.size(); ++k) {
    const std::string& t = comandos[k].texto;
    if (!t.starts_with("A ")) continue;
    const size_t preco = t.find("Preço: ");
    const auto p = preco == std::string::npos ? std::nullopt
                                               : LeInteiro(t.substr(preco + 8, t.find("\r\n", preco) - preco - 8));
    if (!p || *p <= 0 || *p % 500 != 0) viola("alteração fora do tick: " + t);
    // ... for what is left to buy of the entry's fill.
    const size_t qtde = t.find("Qtde: "), nro = t.find("Nro: ");
    if (qtde == std::string::npos || nro == std::string::npos) continue;
    const std::string num = t.substr(nro + 5, t.find("\r\n", nro) - nro - 5);
    for (const LinhaRoboVX& r : e.robos) {
      if (r.compra.num != num) continue;
      const auto pedido = NumVX(t.substr(qtde + 6, t.find("\r\n", qtde) - qtde - 6));
      const double antesComprado = r.DiaCompradoAntes == e.DataHoje ? r.CompradoAntes : 0;
      if (!pedido || *pedido != NumVX(r.venda.exec).value_or(0) - antesComprado)
        viola("alteração de " + t.substr(qtde) + " com " + r.venda.exec + " vendidos");
    }
  }
  for (int i = 0; i < kRobosVX; ++i) {
    const LinhaRoboVX& r = e.robos[i];
    const auto exec = NumVX(r.venda.exec), qtde = NumVX(r.rQtde);
    if (exec && qtde && *exec > *qtde) viola("executado acima do ordenado no robô " + std::to_string(i));
  }
}

}  // namespace qv::teste
