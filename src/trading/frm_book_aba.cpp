#include "trading/frm_book_aba.h"

#include "chart/janela/lotes_janela.h"
#include "common/chaves_config.h"
#include "common/servico_acoes.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "platform/registro.h"
#include "strategy/lotes_simbolo.h"
#include "ordens/roteador.h"
#include "trading/book/desenha_livro.h"
#include "trading/book/textos_livro.h"

#include <cmath>

namespace qv {

namespace {

ContextoLivro Contexto(PainelLivro& p) {
  ContextoLivro c{p.Tela()};
  c.simbolo = p.Simbolo();
  c.janela = SessaoAtual().NumJanela;
  c.resumo = p.Marca("mnuLOi", 8);
  c.codigos = p.Marca("mnuLOi", 9);
  c.nomeCompleto = p.Marca("mnuLOi", 10);
  c.corretoras = p.Corretoras();
  c.agora = p.Agora();
  c.tique = p.Tique();
  return c;
}

// How old the ladder's book may be for a click to send (Quorvex\Pref\IdadeMaximaLivroMs).
constexpr uint64_t kIntervaloPedidoLoteMs = 30000;

uint64_t IdadeMaximaLivro() {
  const auto v = LeNumero(LeConfig(kAplicacao, kSecaoPref, "IdadeMaximaLivroMs"));
  return v && *v > 0 ? static_cast<uint64_t>(*v) : 5000;
}

std::string ChaveDaSessao() {
  const Sessao& s = SessaoAtual();
  return ChaveRobo(s.Log_Codigo, s.TokenSessao);
}

}  // namespace

void frmBookAba::DesenhaLivro(PainelLivro& painel, std::string& mensagem) {
  // A trade-filter-only session shows no book.
  if (SessaoAtual().SoMLP) return;
  bookDados_[SessaoAtual().NumJanela] = mensagem;
  ContextoLivro c = Contexto(painel);
  c.ultimo = painel.UltimoFechamento();
  qv::DesenhaLivro(c, estado_, mensagem);
  if (c.marcaIBOV) painel.DefineMarca("mnuIBOV", -1, true);
  if (c.mostra) painel.Mostra();
  painel.PoeSetaPressao(c.seta);
}

void frmBookAba::EmPe(PainelLivro& painel, std::string& mensagem) {
  emPeDados_[SessaoAtual().NumJanela] = mensagem;
  ContextoLivro c = Contexto(painel);
  if (mensagem != ultimaMensagem_) {
    ultimaMensagem_ = mensagem;
    tiqueMensagem_ = c.tique;
  }
  DadosBoleta d;
  // The router records its click orders under the day they were sent.
  d.dataBarra = DiaAMD(c.agora);
  d.ultimoFech = painel.UltimoFechamento();
  d.lote = LoteAtivo(FontesLoteDasConfiguracoes(c.janela), c.simbolo);
  if (!(d.lote > 0)) PedeLoteDepois(c.janela, c.simbolo, c.tique);
  d.logCodigo = SessaoAtual().Log_Codigo;
  boleta_.pedeComando = false;
  const std::vector<std::string> antes = boleta_.ColOrdens;
  c.ultimo = d.ultimoFech;
  qv::EmPe(c, estado_, boleta_, d, mensagem);
  if (boleta_.ColOrdens != antes) painel.RepintaGrafico();
  if (c.marcaIBOV) painel.DefineMarca("mnuIBOV", -1, true);
  if (c.mostra) painel.Mostra();
  painel.PoeSetaPressao(c.seta);
  // The router's command goes after the paint, at most once a second.
  if (boleta_.pedeComando && (!comandoJaEnviado_ || c.tique - tiqueComando_ >= 1000)) {
    comandoJaEnviado_ = true;
    tiqueComando_ = c.tique;
    painel.EnviaComando(ComandoRobo(ChaveDaSessao()));
  }
}

void frmBookAba::moClick(PainelLivro& painel, double x, double y) {
  // The footer's band, arrow buttons included, sends nothing.
  if (boleta_.h > 0 && y >= 33 * boleta_.h && y < 34 * boleta_.h) return;
  const AlvoClick alvo = AlvoDoClique(boleta_, x, y);
  if (!alvo.ordem) {
    if (!alvo.motivo.empty()) painel.Avisa(alvo.motivo);
    return;
  }
  if (painel.Tique() - tiqueMensagem_ > IdadeMaximaLivro()) {
    painel.Avisa("O livro de ofertas está desatualizado: nenhuma ordem foi enviada.");
    return;
  }
  const std::string simbolo = painel.Simbolo();
  const int janela = SessaoAtual().NumJanela;
  const double lote = std::round(LoteDoClique(janela, simbolo));
  if (!(lote > 0)) {
    painel.Avisa("O lote de " + simbolo + " não é conhecido: nenhuma ordem foi enviada.");
    return;
  }
  PedidoOrdemClick pedido;
  pedido.simbolo = simbolo;
  pedido.quantidade = static_cast<long>(lote);
  pedido.preco = alvo.preco;
  pedido.venda = static_cast<int16_t>(alvo.lado);
  pedido.stop = static_cast<int16_t>(alvo.stop);
  // The guard's reference: the ladder's own last trade, the quote its ten
  // levels a side are read against.
  pedido.cotacao = boleta_.PrecoLinha[10];
  const std::string id = painel.EnviaOrdemClick(pedido, janela);
  if (id.empty()) return;
  ids_.push_back(id);
  // Fresh open orders at the next paint.
  boleta_.CarimboOrdens = 0;
}

// The footer shows the lot at every paint, and the paint waits on no
// request: a symbol whose lot is not known yet has the service's lot page
// asked after the paint, one at a time and at most every 30 s a symbol; the
// answer is stored as the click's own lookup stores it, for the next paint.
void frmBookAba::PedeLoteDepois(int janela, const std::string& simbolo, uint64_t tique) {
  if (!extensoes_ || !extensoes_->Extensao<LotesDaJanela>(kLotesJanela) || simbolo.empty() || !loteEmCurso_.empty())
    return;
  const auto pedido = tiqueLotePedido_.find(simbolo);
  if (pedido != tiqueLotePedido_.end() && tique - pedido->second < kIntervaloPedidoLoteMs) return;
  tiqueLotePedido_[simbolo] = tique;
  loteEmCurso_ = simbolo;
  const std::string url = PaginaFatorLote(SiteServicoPadrao(), simbolo);
  OpcoesHttp opcoes = OpcoesPegaURL();
  opcoes.proxy = ProxyIE();
  acoes_.Enfileira(
      "web", "lote de " + simbolo,
      [url, opcoes] {
        const RespostaHttp r = BuscaUrl(TextoParaAnsi(url), opcoes);
        return ResultadoAcao{r.ok, r.ok ? AnsiParaTexto(r.corpo) : r.erro};
      },
      [this, janela, simbolo](const ResultadoAcao& r) {
        loteEmCurso_.clear();
        if (!r.ok) return;
        FontesLote f = FontesLoteDasConfiguracoes(janela);
        f.pega = [texto = r.texto](const std::string&) { return texto; };
        LoteAtivo(f, simbolo);
      },
      OndeExecuta::Fundo);
}

double frmBookAba::LoteDoClique(int janela, const std::string& simbolo) const {
  if (const LotesDaJanela* lotes = extensoes_ ? extensoes_->Extensao<LotesDaJanela>(kLotesJanela) : nullptr)
    return lotes->LoteAtivo(janela, simbolo);
  return LoteAtivo(FontesLoteDasConfiguracoes(janela), simbolo);
}

void frmBookAba::moMove(PainelLivro& painel, double x, double y) {
  const AlvoClick alvo = AlvoDoClique(boleta_, x, y);
  if (alvo.posicao < 0) {
    painel.MostraPrevia(false, 0, 0, 0, "", 0);
    return;
  }
  if (alvo.previa.empty()) {
    painel.MostraPrevia(true, alvo.y1, alvo.y2, 31.8 * boleta_.h, "", boleta_.claro ? RgbLivro(255, 255, 255) : RgbLivro(0, 0, 0));
    return;
  }
  painel.MostraPrevia(true, alvo.y1, alvo.y2, 31.8 * boleta_.h, alvo.previa,
                      alvo.previa.find("VENDA") != std::string::npos ? RgbLivro(255, 208, 208) : RgbLivro(128, 255, 208));
}

}  // namespace qv
