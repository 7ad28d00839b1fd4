// The manual robot, group, contract and variant commands, also run by the
// engine's group stops, stop shield, remote zeroing and entry timer.
#include "robos/comandos_vx.h"

#include "common/guarda_ordem.h"
#include "robos/motor_robos.h"
#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kCodigosDoNomeVX[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};
constexpr std::string_view kTitulosVX[] = {"", "VX 1", "VX 2", "VX 3", "VX 4", "VX X", "VX Light"};

PassoVX PassoDoClique(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& s) {
  PassoVX p{e, c, s, c.relogio.Agora()};
  p.ChaveRobo = ChaveRoboVX(c.sessao, c.config);
  return p;
}

// "<event> - Varelux" and the time, in the day's robot log folder; the two
// contract exits also say whether a remote zeroing ordered them.
void LogComando(PassoVX& p, const std::string& evento, bool contrato) {
  std::string texto = evento + " - Varelux\r\n\r\n";
  if (contrato) texto += std::string("Zera via Web: ") + (p.e.ZeradoRemoto ? "Verdadeiro" : "Falso") + "\r\n\r\n";
  texto += DataGeralVX(p.agora);
  GravaLogVX(p, evento + " - Varelux . " + CarimboLogVX(p.agora) + ".txt", texto, false);
}

std::string ContratoDoPapel(std::string_view papel) { return papel.starts_with("I") ? "IND" : "WIN"; }

// The order's status, price and executed quantity read again from the
// router, when its number is known.
void Refresca(PassoVX& p, DetalheOrdemVX& d) {
  if (!EhNumeroVX(d.num)) return;
  d.status = p.c.config.Le("GetExecStatus", d.num, "Status");
  d.preco = PrecoDoRoteadorVX(p.c.config.Le("GetExec", d.num, d.status));
  d.exec = p.c.config.Le("GetExecQt", d.num, d.status);
}

// The order change for the router, through the order guard; "G" after it
// unless the entry timer sends one for all its rows. An order change whose
// price or text does not pass sends nothing.
void AlteraOrdem(PassoVX& p, int i, const DetalheOrdemVX& d, double centavos, const std::string& qtde, bool comG) {
  LinhaRoboVX& r = p.e.robos[i];
  const std::string status = EhNumeroVX(d.status) ? d.status : "1";
  const std::string texto = "A " + p.ChaveRobo + " A\r\nNro: " + d.num + "\r\nPreço: " + CentavosVX(centavos) +
                            "\r\nQtde: " + qtde + "\r\nStatus: " + status + "  ";
  const std::string simbolo = ContratoDoPapel(r.rPapel) + p.c.fluxo.UltSinalVX;
  const auto ultimo = NumVX(UltimoPrecoVX(p.e, r.rPapel));
  const double referencia = ultimo ? *ultimo * 100 : 0;
  r.lCyborg = "...";
  const ConferenciaOrdem conf = ConfereOrdem(texto, {simbolo, referencia});
  if (!conf.aceita) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": alteração de ordem não enviada: " + conf.motivo);
    return;
  }
  p.s.comandos.push_back({texto, false, simbolo, referencia});
  if (comG) p.s.comandos.push_back({"G " + p.ChaveRobo + " G", false, {}, 0});
}

// The resting buy moved 15 points above the robot's quote.
void MoveCompra(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  Refresca(p, r.compra);
  const auto cotacao = NumVX(UltimoPrecoVX(p.e, r.rPapel));
  if (!cotacao) {
    r.lCyborg = "...";
    FalhaVX(p, "Robô " + std::to_string(i) + ": sem cotação para mover a ordem de compra");
    return;
  }
  AlteraOrdem(p, i, r.compra, R5VX(*cotacao + 15) * 100, r.venda.exec, true);
}

// The resting sell moved 15 points below the robot's quote; forced by the
// entry timer, to the signal's entry price less the timer's adjustment,
// both on the tick.
void MoveVenda(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  Refresca(p, r.venda);
  const auto cotacao = NumVX(UltimoPrecoVX(e, r.rPapel));
  std::optional<double> centavos;
  if (e.ForcaTimerEnt) {
    std::optional<double> base = cotacao;
    const std::string var = EsquerdaVX(MaiusculasVX(r.lNome), 3);
    for (int j = 0; j < kVariantesVX; ++j)
      if (var == kCodigosDoNomeVX[j]) base = NumVX(e.variantes[j + 1].PrecoSinalV);
    r.HoraEntrada = 0;
    const auto ajuste = NumVX(e.txtAjusteTimerEnt);
    if (base && ajuste) centavos = PrecoEntradaCentavosVX(*base, *ajuste);
  } else if (cotacao) {
    centavos = R5VX(*cotacao - 15) * 100;
  }
  if (!centavos) {
    r.lCyborg = "...";
    FalhaVX(p, "Robô " + std::to_string(i) + ": sem preço numérico para forçar a ordem de venda");
    return;
  }
  AlteraOrdem(p, i, r.venda, *centavos, r.rQtde, !e.ForcaTimerEnt);
}

bool MembroContrato(const LinhaRoboVX& r, bool ind) { return r.lAtQt.starts_with(ind ? "I" : "W"); }

// The exit of a set of robots: "Gain.C" by the robot's own command, a
// position or a waiting entry into its exit at the set's price, and (for a
// group) a robot still waiting for its signal sits the day out.
template <typename Membro>
void SaidaDoConjunto(PassoVX& p, const std::string& preco, bool grupo, Membro membro) {
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboVX& r = p.e.robos[i];
    if (!r.emUso || !membro(r)) continue;
    const std::string st = r.lStatus;
    if (st == "Gain.C") {
      ComandoRoboVX(p, i);
    } else if (st == "Ativo" || (st.find(".V") != std::string::npos && st.find("Erro") == std::string::npos)) {
      r.PrecoSaida = preco;
      r.lStatus = "Envio.C";
    } else if (grupo && st == "Pronto") {
      r.lStatus = "Fora";
    }
  }
}

}  // namespace

void ComandoRoboVX(PassoVX& p, int i) {
  if (i < 0 || i >= kRobosVX) return;
  LinhaRoboVX& r = p.e.robos[i];
  const std::string comando = r.lCyborg;
  if (comando == "...") return;
  LogComando(p, "Executado botão " + comando + " no Robô " + std::to_string(i) + " - " + r.lNome, false);
  if (comando == "SAIR") {
    if (r.lStatus == "Gain.C") {
      LiberaPreEnvioVX(p, i);
      return MoveCompra(p, i);
    }
    r.lStatus = "Envio.C";
    r.PrecoSaida = UltimoPrecoVX(p.e, r.rPapel);
    r.lCyborg = "...";
    return;
  }
  if (comando != "FORÇAR") return;
  if (r.lStatus == "Book.V") return MoveVenda(p, i);
  if (r.lStatus == "Book.C") return MoveCompra(p, i);
}

void SaidaGrupoVX(PassoVX& p, int g) {
  if (g < 0 || g >= kGruposVX) return;
  const GrupoStopVX& grupo = p.e.grupos[g];
  if (grupo.l2Cyborg != "SAIR") return;
  const std::string letra = grupo.l2Nome.empty() ? std::string(1, static_cast<char>('A' + g)) : grupo.l2Nome;
  LogComando(p, "Saída de Stop Financeiro " + letra, false);
  SaidaDoConjunto(p, p.e.win.cotacao, true, [&](const LinhaRoboVX& r) { return r.l2N == letra; });
}

void SaidaContratoVX(PassoVX& p, bool ind) {
  const ContratoVX& k = ind ? p.e.ind : p.e.win;
  if (k.Cyborg != "SAIR") return;
  LogComando(p, ind ? "Saída de IND" : "Saída de WIN", true);
  SaidaDoConjunto(p, k.cotacao, false, [ind](const LinhaRoboVX& r) { return MembroContrato(r, ind); });
}

void SaidaVarianteVX(PassoVX& p, int k) {
  if (k < 1 || k > kVariantesVX) return;
  if (p.e.variantes[k].lvxCyborg != "SAIR") return;
  const std::string titulo(kTitulosVX[k]);
  LogComando(p, "Saída de " + titulo, false);
  // The robot's code name begins with the caption's first four characters
  // without blanks ("VX 1" -> "VX1", "VX Light" -> "VXL").
  const std::string codigo = TrocaVX(EsquerdaVX(titulo, 4), " ", "");
  SaidaDoConjunto(p, p.e.win.cotacao, false, [&](const LinhaRoboVX& r) { return EsquerdaVX(r.lNome, 3) == codigo; });
}

// The remote zeroing's exits: the WIN robots', then the IND robots', each
// while its contract offers one.
void SaiContratosZeradosVX(PassoVX& p) {
  SaidaContratoVX(p, false);
  SaidaContratoVX(p, true);
}

void ClicaRoboVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int i, SaidasRobosVX& saidas) {
  PassoVX p = PassoDoClique(e, c, saidas);
  ComandoRoboVX(p, i);
}

void ClicaGrupoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int g, SaidasRobosVX& saidas) {
  PassoVX p = PassoDoClique(e, c, saidas);
  SaidaGrupoVX(p, g);
}

void ClicaContratoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, bool ind, SaidasRobosVX& saidas) {
  PassoVX p = PassoDoClique(e, c, saidas);
  SaidaContratoVX(p, ind);
}

void ClicaVarianteVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int k, SaidasRobosVX& saidas) {
  PassoVX p = PassoDoClique(e, c, saidas);
  SaidaVarianteVX(p, k);
}

}  // namespace qv
