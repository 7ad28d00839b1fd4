#include "market/execucao_consulta.h"

#include "chart/carga/atualiza_cotacao.h"
#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "data/con_db.h"
#include "data/grava_eventos.h"
#include "market/historico_externo.h"
#include "market/historico_principal.h"
#include "market/resposta_historico.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <cstdio>
#include <filesystem>

namespace qv {

namespace {

std::string Cod(const std::string& t) { return CodificaURL(t, true); }

// What the service (or the outside one) brought.
struct Trazido {
  enum class Tipo { Registros, Desconhecido, Falha } tipo = Tipo::Falha;
  RespostaHistorico resposta;
};

Trazido Falha() { return {}; }
Trazido Desconhecido() { return {Trazido::Tipo::Desconhecido, {}}; }

Trazido Le(const std::string& texto, TipoHistorico tipo) {
  const LeituraHistorico l = LeRespostaHistorico(texto, tipo);
  if (!l.resposta) return Falha();
  if (l.resposta->registros.empty()) return Desconhecido();
  return {Trazido::Tipo::Registros, *l.resposta};
}

std::string Hoje(const Relogio& r) {
  const DataHora h = r.Agora();
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02d%02d", h.ano, h.mes, h.dia);
  return t;
}

// The public finance price service, for a symbol the host does not know.
Trazido BuscaExterna(AmbienteConsulta& a, const std::string& simbolo, TipoHistorico tipo, const std::string& uc) {
  // Nothing goes to the outside provider before the user accepted its
  // terms. They are offered for a symbol of another exchange, not for one
  // of the Brazilian exchanges that the service happens not to know (the
  // main database has its history).
  if (SessaoAtual().Log_Google != "True") {
    if (a.termosRecusados && !NoBancoPrincipal(simbolo)) a.termosRecusados();
    return Desconhecido();
  }
  const std::string base = SiteInternacional();
  const std::string bruta = a.busca(base + "/finance/historical?output=txt&q=" + Cod(simbolo)).value_or("");
  const std::string pagina(AparaTodosBrancos(bruta));
  if (a.cancelado()) return Falha();
  const std::string nome = NomeDaPaginaHistorica(pagina, simbolo);
  if (nome == "Not Found") return Desconhecido();
  // Without the page's newest date the days count up to today.
  const std::string nova = DataMaisRecente(pagina).value_or(Hoje(a.relogio));
  const std::string cauda =
      CaudaSerie(tipo, uc, nova, a.megaHist, static_cast<int>(LeInteiro(a.minutos).value_or(15)));
  const auto serie = a.busca(base + "/finance/getprices?q=" + Cod(simbolo) + cauda);
  if (!serie || a.cancelado()) return Falha();
  const auto registros = ConverteSerie(*serie, tipo);
  if (registros.empty()) return Falha();
  return Le(MontaRespostaExterna(nome, registros, tipo), tipo);
}

// The live update's intraday exchange gives way to the run's request.
void LargaIntraday(AmbienteConsulta& a) {
  if (a.largaIntraday) a.largaIntraday();
}

// tblPapel's row of the symbol on an open database.
bool GravaPapel(BancoDados& b, const std::string& papel, const RespostaHistorico& r) {
  Campos outros{{"Descricao", DescricaoArrumada(r.descricao, papel)}};
  if (!r.venc.empty()) outros.push_back({"Venc", r.venc});
  return b.GravaPorChave("tblPapel", {{"Papel", papel}}, outros);
}

RespostaDownload GravaDiario(AmbienteConsulta& a, const std::string& papel, const RespostaHistorico& r) {
  const bool ibov = papel == "IBOV";
  // The shared connection may hold an older view of the symbol's database
  // (the look-up that found it empty): the chart's next read opens afresh.
  FechaDB();
  VerificaBanco(a.banco, ibov ? "" : papel);
  {
    BancoDados principal;
    if (!principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) return RespostaDownload::Falhou;
    if (!ibov && !GravaPapel(principal, papel, r)) return RespostaDownload::Falhou;
  }
  BancoDados b;
  const std::string destino = ibov ? CaminhoBanco(PapelBanco::BancoPrincipal) : CaminhoBanco(PapelBanco::BancoPapel, papel);
  if (!b.Abre(destino, false)) return RespostaDownload::Falhou;
  if (!ibov) CriaTabelasConhecidas(b, PapelBanco::BancoPapel);
  Transacao t(b);
  bool ok = t.Iniciada() && GravaPapel(b, papel, r);
  auto v = [ibov](const std::string& x) { return ibov ? Embaralha(x) : x; };
  for (const RegistroHistorico& g : r.registros) {
    if (!ok) break;
    ok = b.GravaPorChave("tblCot", {{"Papel", papel}, {"Data", g.data}},
                         {{"Abert", v(g.abert)}, {"Fech", v(g.fech)}, {"Max", v(g.max)}, {"Min", v(g.min)},
                          {"Vol", v(g.vol)}, {"Neg", v(g.neg)}, {"Reais", v(g.reais)}});
  }
  if (!ok || a.cancelado() || !t.Confirma()) return RespostaDownload::Falhou;
  return RespostaDownload::Obteve;
}

// The date (yyyymmdd) that begins the last record of a cache text.
std::string DataDoUltimo(const std::string& texto) {
  const size_t fim = texto.rfind('@');
  if (fim == std::string::npos || fim == 0) return {};
  const size_t antes = texto.rfind('@', fim - 1);
  const size_t inicio = antes == std::string::npos ? texto.find('?') + 1 : antes + 1;
  return texto.substr(inicio, 8);
}

std::string TextoDosRegistros(const std::vector<RegistroHistorico>& v, bool umNoFim) {
  RespostaHistorico r;
  r.registros = v;
  std::string t = EscreveRespostaHistorico(r);
  t.erase(0, t.find('?') + 1);
  (void)umNoFim;
  return t;
}

}  // namespace

PedidoHistorico LePedidoHistorico(const std::string& pedido) {
  PedidoHistorico p;
  const size_t traco = pedido.find('-');
  p.simbolo = pedido.substr(0, traco);
  if (!p.simbolo.empty() && p.simbolo.back() == '$') p.simbolo.pop_back();
  if (traco != std::string::npos) {
    const size_t arroba = pedido.find('@', traco);
    p.periodo = pedido.substr(traco + 1, arroba == std::string::npos ? std::string::npos : arroba - traco - 1);
  }
  p.intraday = p.periodo == "Intraday";
  return p;
}

RespostaDownload ExecutaConsulta(AmbienteConsulta& a, const std::string& pedido) {
  const PedidoHistorico p = LePedidoHistorico(pedido);
  const Sessao& sessao = SessaoAtual();
  // A symbol with ":" stores its rows under the part before it.
  const std::string papel = SimboloParaArquivo(p.simbolo.substr(0, p.simbolo.find(':')));
  if (papel.empty()) return RespostaDownload::SemDados;
  const bool online = sessao.ModoTeste != "Teste" && !sessao.SiteQM2.empty();
  const TipoHistorico tipo = p.intraday ? TipoHistorico::Intraday : TipoHistorico::Diario;

  if (!p.intraday) {
    // Off-line the main database's rows are the history, copied afresh as
    // the quote agent keeps them current.
    if (!online) {
      FechaDB();
      const CopiaHistorico c = CopiaHistoricoPrincipal(a.banco, papel);
      if (!c.ok) return RespostaDownload::Falhou;
      return c.linhas > 0 ? RespostaDownload::Obteve : RespostaDownload::SemDados;
    }
    // What the symbol's database holds already.
    long long pers = 0;
    std::string uc = "0", cotad = "0";
    VerificaBanco(a.banco, papel == "IBOV" ? "" : papel);
    {
      BancoDados b;
      const std::string arquivo = papel == "IBOV" ? CaminhoBanco(PapelBanco::BancoPrincipal)
                                                   : CaminhoBanco(PapelBanco::BancoPapel, papel);
      if (b.Abre(arquivo, false)) {
        const Resultado c = b.Consulta(
            "SELECT COUNT(*) AS n, MAX(Data) AS uc FROM tblCot WHERE Papel = ? AND Abert IS NOT NULL AND length(Data) = 8",
            {papel});
        if (c.ok && !c.Vazio()) {
          pers = c[0]["n"].Inteiro();
          if (!c[0]["uc"].EhNulo()) uc = c[0]["uc"].Texto();
        }
        const Valor l = b.ConsultaValor("SELECT MAX(Libera) FROM tblEX WHERE Papel = ?", {papel});
        if (!l.EhNulo() && !l.Texto().empty()) cotad = l.Texto();
      }
    }
    if (pers > 60) return RespostaDownload::SemDados;

    Trazido t = Falha();
    if (online) {
      const std::string url = sessao.SiteQM2 + "cativoV6.asp?Ativo=" + Cod(p.simbolo) + "&Tk=" + Cod(sessao.TokenSessao) +
                              "&C=" + Cod(sessao.Log_CPF) + "&I=" + Cod(TiraAcentos(p.periodo)) + "&UC=" + uc +
                              "&P=" + std::to_string(pers) + "&M=" + Cod(a.minutos);
      LargaIntraday(a);
      const auto r = a.busca(url);
      if (a.cancelado()) return RespostaDownload::Falhou;
      if (r) {
        const std::string texto(AparaTodosBrancos(*r));
        t = p.simbolo == "BTCUSD@@" || RespostaSemAtivo(texto, p.simbolo) ? BuscaExterna(a, p.simbolo, tipo, uc)
                                                                          : Le(texto, tipo);
        if (a.cancelado()) return RespostaDownload::Falhou;
      }
    }
    if (t.tipo == Trazido::Tipo::Registros) {
      const RespostaDownload g = GravaDiario(a, papel, t.resposta);
      if (g != RespostaDownload::Obteve) return g;
      if (papel != "IBOV") {
        const auto eventos = a.busca(sessao.SiteServico + "/cotacoes/libera.asp?P=" + Cod(papel) + "&Cotad=" + Cod(cotad));
        if (eventos) GravaEventos(a.banco, *eventos, papel);
      }
      FechaDB();
      SessaoAtual().CAtivos += Contem(sessao.CAtivos, papel + "|") ? "" : papel + "|";
      return RespostaDownload::Obteve;
    }
    // Nothing from the services: the main database's rows, if it has any.
    FechaDB();
    const CopiaHistorico c = CopiaHistoricoPrincipal(a.banco, papel);
    if (c.ok && c.linhas > 0) return RespostaDownload::Obteve;
    if (!c.ok) return RespostaDownload::Falhou;
    return t.tipo == Trazido::Tipo::Desconhecido || !online ? RespostaDownload::SemDados : RespostaDownload::Falhou;
  }

  // Intraday: only the service has it.
  if (!online) return RespostaDownload::SemDados;
  const bool semCache = p.simbolo.find(':') != std::string::npos;
  const std::string mh = SufixoMH(a.banco);
  const std::string cache = CaminhoPrograma("dados/" + mh + papel + "_" + a.minutos);
  std::string url = sessao.SiteQM2 + "cativoV6.asp?Ativo=" + Cod(p.simbolo) + "&Tk=" + Cod(sessao.TokenSessao) +
                    "&C=" + Cod(sessao.Log_CPF) + "&I=Intraday&P=0&M=" + Cod(a.minutos) +
                    "&MegaHist=" + (mh == "(MH)" ? "OK" : "");
  std::string antigo;
  std::optional<std::string> texto;
  std::error_code ec;
  LargaIntraday(a);
  if (!semCache && std::filesystem::is_regular_file(cache, ec)) {
    const auto tamanho = std::filesystem::file_size(cache, ec);
    if (!ec && tamanho > (mh == "(MH)" ? 700000u : 200000u)) {
      std::filesystem::remove(cache, ec);
    } else {
      const std::string lido = LeTexto(cache);
      const std::string data = DataDoUltimo(lido);
      const auto d = LeInteiro(data);
      const DataHora h = a.relogio.Agora();
      const int64_t hoje = DiasDesdeEpoca(h.ano, h.mes, h.dia);
      if (d && data.size() == 8 &&
          DiasDesdeEpoca(*d / 10000, static_cast<int>(*d / 100 % 100), static_cast<int>(*d % 100)) >= hoje - 2) {
        texto = lido;  // recent enough: no request
      } else if (d && data.size() == 8) {
        antigo = lido;
        url += "&DataIOK=" + data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4);
      }
    }
  }
  std::string final;
  std::filesystem::create_directories(CaminhoPrograma("dados"), ec);
  if (!texto) {
    const auto r = a.busca(url);
    if (a.cancelado() || !r) return RespostaDownload::Falhou;
    const std::string resposta(AparaTodosBrancos(*r));
    Trazido t = p.simbolo == "BTCUSD@@" || RespostaSemAtivo(resposta, p.simbolo) ? BuscaExterna(a, p.simbolo, tipo, "0")
                                                                               : Le(resposta, tipo);
    if (a.cancelado()) return RespostaDownload::Falhou;
    if (t.tipo == Trazido::Tipo::Desconhecido) return RespostaDownload::SemDados;
    if (t.tipo == Trazido::Tipo::Falha) return RespostaDownload::Falhou;
    // The service sends the newest first; the cache keeps the oldest first.
    std::vector<RegistroHistorico> v(t.resposta.registros.rbegin(), t.resposta.registros.rend());
    const std::string cabecalho = t.resposta.descricao + "|" + t.resposta.venc + "?";
    final = cabecalho + TextoDosRegistros(v, false);
    if (!antigo.empty()) {
      const size_t achado = antigo.find("@" + v.front().data + "|");
      if (achado != std::string::npos) final = antigo.substr(0, achado + 1) + TextoDosRegistros(v, false);
    }
    if (!semCache && !GravaArquivoBytes(cache, TextoParaAnsi(final))) return RespostaDownload::Falhou;
    BancoDados principal;
    if (principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) GravaPapel(principal, papel, t.resposta);
  } else {
    final = *texto;
  }
  GravaConfig("Quorvex", "Graficos", papel + "-Intraday" + a.minutos, final);
  const size_t fim = final.rfind('@');
  const size_t antes = fim == std::string::npos || fim == 0 ? std::string::npos : final.rfind('@', fim - 1);
  const size_t inicio = antes == std::string::npos ? final.find('?') + 1 : antes + 1;
  GravaConfig("Quorvex", "Graficos", papel + "-ULTCOT-Intraday" + a.minutos, final.substr(inicio, 12));
  SessaoAtual().CAtivos += Contem(sessao.CAtivos, papel + "|") ? "" : papel + "|";
  return RespostaDownload::Obteve;
}

}  // namespace qv
