#include "chart/carga/abre_consulta.h"

#include "chart/carga/campos_cotacao.h"
#include "chart/carga/serie_barras.h"
#include "common/embaralha.h"
#include "platform/identidade_arquivo.h"
#include "platform/numeros.h"
#include "data/con_db.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <pthread.h>

namespace qv {

namespace {

// The text of a column without a copy when it is stored as text.
void Atribui(std::string& destino, const Valor& v) {
  if (v.TipoValor() == Valor::Tipo::Texto)
    destino.assign(v.VisaoTexto());
  else if (v.EhNulo())
    destino.clear();
  else
    destino = v.Texto();
}

// A query run ahead (LeituraAdiantada) on a kept connection: its rows, and
// the database's data version on that connection just before it ran. SQLite
// moves that version whenever any other connection commits, so an equal
// version later means the same query would read the same rows again.
struct Adiantada {
  std::string sql;
  Parametros params;
  bool texto = false;  // run row by row as texts (PercorreConsultaTexto)
  int64_t versao = 0;
  Resultado resultado;
  std::vector<std::vector<std::string>> linhas;
};

// Connections are kept between queries, a few per thread: opening a file
// (its WAL and shared-memory files made and removed again each time) cost
// more than a load's whole reading. A kept connection serves again only
// while its path still names the very file it opened, unchanged since the
// last query (device, inode, size, modification time); a file moved aside,
// replaced or written over is opened afresh, as a fresh connection would see
// it. Writes of other connections reach a kept one through the WAL.
struct Guardada {
  std::string caminho;
  IdentidadeArquivo identidade;
  std::unique_ptr<BancoDados> banco;
  std::vector<Adiantada> adiantadas;
};

// A connection taken for one query, with what was run ahead on it.
struct Tomada {
  std::unique_ptr<BancoDados> banco;
  std::vector<Adiantada> adiantadas;
};

thread_local bool adiantando = false;

constexpr size_t kGuardadasPorThread = 4;

// A child made by fork must not use (nor close) its parent's connections.
std::atomic<unsigned> geracaoFork{0};

struct Guardadas {
  std::vector<Guardada> lista;  // the most recently used last
  unsigned geracao = 0;
  ~Guardadas() {
    if (geracao != geracaoFork.load(std::memory_order_relaxed))
      for (auto& g : lista) (void)g.banco.release();
  }
};

Guardadas& GuardadasDaThread() {
  static const bool registrado = [] {
    pthread_atfork(nullptr, nullptr, [] { geracaoFork.fetch_add(1, std::memory_order_relaxed); });
    return true;
  }();
  (void)registrado;
  thread_local Guardadas g;
  const unsigned atual = geracaoFork.load(std::memory_order_relaxed);
  if (g.geracao != atual) {
    for (auto& x : g.lista) (void)x.banco.release();  // left open on purpose
    g.lista.clear();
    g.geracao = atual;
  }
  return g;
}

// The connection for a query, or none when the file cannot be obtained or
// opened. Give it back with Devolve after the query. A query run ahead
// obtains nothing: it uses a file already there, in the log mode (opening
// one writes nothing), or none.
Tomada TomaBanco(ProgramaDoBanco& programa, int modo, const std::string& simbolo, std::string& caminho) {
  caminho = ArquivoConsulta(modo, simbolo);
  if (caminho.empty()) return {};
  if (modo == 1 && !adiantando) VerificaBanco(programa, simbolo);
  Guardadas& g = GuardadasDaThread();
  const auto identidade = IdentidadeDe(caminho);
  for (auto it = g.lista.begin(); it != g.lista.end(); ++it) {
    if (it->caminho != caminho) continue;
    Tomada t{std::move(it->banco), std::move(it->adiantadas)};
    const bool igual = identidade && it->identidade == *identidade;
    g.lista.erase(it);
    if (igual) return t;
    break;  // closed here: the file changed
  }
  if (adiantando && !JaEmModoLog(caminho)) return {};
  auto banco = std::make_unique<BancoDados>();
  if (!banco->Abre(caminho, false)) return {};
  return {std::move(banco), {}};
}

void Devolve(Tomada t, const std::string& caminho) {
  // A connection left inside a transaction is not kept.
  if (!t.banco || !t.banco->Aberto() || t.banco->EmTransacao()) return;
  const auto identidade = IdentidadeDe(caminho);
  if (!identidade) return;
  Guardadas& g = GuardadasDaThread();
  if (g.lista.size() >= kGuardadasPorThread) g.lista.erase(g.lista.begin());
  g.lista.push_back({caminho, *identidade, std::move(t.banco), std::move(t.adiantadas)});
}

int64_t VersaoDosDados(BancoDados& banco) {
  const Valor v = banco.ConsultaValor("PRAGMA data_version");
  return v.EhNulo() ? -1 : v.Inteiro();
}

// The rows run ahead for this very query, when nothing was committed to the
// database since. Any other statement on the connection may have written
// through it, which its data version does not show: everything run ahead on
// it is dropped then.
std::optional<Adiantada> TomaAdiantada(Tomada& t, std::string_view sql, const Parametros& params, bool texto) {
  if (adiantando || t.adiantadas.empty()) return std::nullopt;
  auto it = std::find_if(t.adiantadas.begin(), t.adiantadas.end(), [&](const Adiantada& a) {
    return a.texto == texto && a.sql == sql && a.params == params;
  });
  if (it == t.adiantadas.end()) {
    t.adiantadas.clear();
    return std::nullopt;
  }
  Adiantada a = std::move(*it);
  t.adiantadas.erase(it);
  if (a.versao < 0 || VersaoDosDados(*t.banco) != a.versao) {
    t.adiantadas.clear();
    return std::nullopt;
  }
  return a;
}

// Keeps a query run ahead with its connection, in place of an older run of it.
void GuardaAdiantada(Tomada& t, Adiantada a) {
  std::erase_if(t.adiantadas, [&](const Adiantada& x) {
    return x.texto == a.texto && x.sql == a.sql && x.params == a.params;
  });
  t.adiantadas.push_back(std::move(a));
}

}  // namespace

bool JaEmModoLog(const std::string& caminho) {
  unsigned char cabecalho[20] = {};
  std::FILE* f = std::fopen(caminho.c_str(), "rb");
  if (!f) return false;
  const size_t lidos = std::fread(cabecalho, 1, sizeof cabecalho, f);
  std::fclose(f);
  return lidos == sizeof cabecalho && cabecalho[18] == 2 && cabecalho[19] == 2;
}

void AbreConexaoAntecipada(int modo, const std::string& simbolo) {
  const std::string caminho = ArquivoConsulta(modo, simbolo);
  // One still to switch to the log is left to the query, whose open writes.
  if (caminho.empty() || !JaEmModoLog(caminho)) return;
  for (const Guardada& x : GuardadasDaThread().lista)
    if (x.caminho == caminho) return;
  auto banco = std::make_unique<BancoDados>();
  if (banco->Abre(caminho, false)) Devolve({std::move(banco), {}}, caminho);
}

namespace {

EventoCorporativo EventoDe(const Linha& l) {
  EventoCorporativo e;
  Atribui(e.Papel, l["Papel"]);
  Atribui(e.Data, l["Data"]);
  Atribui(e.Tipo, l["Tipo"]);
  Atribui(e.RazaoVol, l["RazaoVol"]);
  Atribui(e.Perc, l["Perc"]);
  Atribui(e.PrecoNovo, l["PrecoNovo"]);
  Atribui(e.Libera, l["Libera"]);
  return e;
}

}  // namespace

bool BancoEhPrincipal(const std::string& simbolo) {
  return simbolo.empty() || SimboloParaArquivo(simbolo) == "IBOV";
}

std::string ArquivoConsulta(int modo, const std::string& simbolo) {
  if (modo != 1) return CaminhoBanco(PapelBanco::BancoSuporte);
  if (BancoEhPrincipal(simbolo)) return CaminhoBanco(PapelBanco::BancoPrincipal);
  return CaminhoBanco(PapelBanco::BancoPapel, simbolo);
}

LeituraAdiantada::LeituraAdiantada() { adiantando = true; }
LeituraAdiantada::~LeituraAdiantada() { adiantando = false; }

Resultado AbreConsulta(ProgramaDoBanco& programa, std::string_view sql, int modo, const std::string& simbolo, const Parametros& params) {
  std::string caminho;
  Tomada t = TomaBanco(programa, modo, simbolo, caminho);
  if (!t.banco) return {};
  Resultado r;
  if (auto a = TomaAdiantada(t, sql, params, false)) {
    r = std::move(a->resultado);
  } else if (adiantando) {
    const int64_t versao = VersaoDosDados(*t.banco);
    r = t.banco->Consulta(sql, params);
    if (r.ok && versao >= 0) GuardaAdiantada(t, {std::string(sql), params, false, versao, r, {}});
  } else {
    r = t.banco->Consulta(sql, params);
  }
  Devolve(std::move(t), caminho);
  return r;
}

bool PercorreConsultaTexto(ProgramaDoBanco& programa, std::string_view sql, int modo, const std::string& simbolo, const Parametros& params,
                           const std::function<bool(std::span<const std::string_view>)>& fn) {
  std::string caminho;
  Tomada t = TomaBanco(programa, modo, simbolo, caminho);
  if (!t.banco) return false;
  bool ok = false;
  if (auto a = TomaAdiantada(t, sql, params, true)) {
    // The rows as the statement would give them, to the same callback.
    ok = true;
    std::vector<std::string_view> colunas;
    try {
      for (const std::vector<std::string>& linha : a->linhas) {
        colunas.assign(linha.begin(), linha.end());
        if (!fn(colunas)) break;
      }
    } catch (...) {
      ok = false;
    }
  } else if (adiantando) {
    // Kept only whole: a reader that stopped early saw part of the rows.
    const int64_t versao = VersaoDosDados(*t.banco);
    Adiantada nova{std::string(sql), params, true, versao, {}, {}};
    bool inteira = true;
    ok = t.banco->ParaCadaLinhaTexto(sql, params, [&](std::span<const std::string_view> l) {
      nova.linhas.emplace_back(l.begin(), l.end());
      inteira = fn(l);
      return inteira;
    });
    if (ok && inteira && versao >= 0) GuardaAdiantada(t, std::move(nova));
  } else {
    ok = t.banco->ParaCadaLinhaTexto(sql, params, fn);
  }
  Devolve(std::move(t), caminho);
  return ok;
}

std::optional<std::string> ConsultaDescricao(ProgramaDoBanco& programa, const std::string& papel) {
  const Resultado r = AbreConsulta(programa, "SELECT Descricao FROM tblPapel WHERE Papel = ?", 1, papel, {papel});
  if (r.Vazio()) return std::nullopt;
  return r[0].Texto("Descricao");
}

std::optional<std::string> ConsultaJanela753(ProgramaDoBanco& programa, const std::string& papel) {
  const Resultado r = AbreConsulta(programa, 
      "SELECT MIN(Data) AS Data FROM (SELECT Data FROM tblCot WHERE Papel = ? AND length(Data) = 8 "
      "ORDER BY Data DESC LIMIT 753)",
      1, papel, {papel});
  if (r.Vazio() || r[0]["Data"].EhNulo()) return std::nullopt;
  return r[0].Texto("Data");
}

std::optional<std::string> ConsultaUltimaDataIBOV(ProgramaDoBanco& programa) {
  const Resultado r = AbreConsulta(programa, 
      "SELECT Data FROM tblCot WHERE Abert IS NOT NULL AND length(Data) = 8 AND Papel = 'IBOV' "
      "ORDER BY Data DESC LIMIT 1",
      1, "");
  if (r.Vazio()) return std::nullopt;
  return r[0].Texto("Data");
}

std::optional<EventoCorporativo> ConsultaUltimoEvento(ProgramaDoBanco& programa, const std::string& papel) {
  const Resultado r = AbreConsulta(programa, "SELECT * FROM tblEX WHERE Papel = ? ORDER BY Libera DESC LIMIT 1", 1,
                                   papel, {papel});
  if (r.Vazio()) return std::nullopt;
  return EventoDe(r[0]);
}

std::optional<double> ConsultaDolarMaisRecente(ProgramaDoBanco& programa) {
  const Resultado r = AbreConsulta(programa, "SELECT Valor FROM tblDolar ORDER BY Data DESC LIMIT 1", 1, "");
  if (r.Vazio()) return std::nullopt;
  return NumeroGuardado(r[0].Texto("Valor"));
}

LinhasPrincipais ConsultaPrincipal(ProgramaDoBanco& programa, const std::string& papel, const std::string& simboloBanco, bool emDolar,
                                   const std::string& desde) {
  std::string sql = emDolar ? "SELECT c.Papel, c.Data, c.Abert, c.Max, c.Min, c.Fech, c.Reais, c.Vol, c.Neg, "
                              "d.Valor FROM tblCot c JOIN tblDolar d ON d.Data = c.Data"
                            : "SELECT c.Papel, c.Data, c.Abert, c.Max, c.Min, c.Fech, c.Reais, c.Vol, c.Neg "
                              "FROM tblCot c";
  sql += " WHERE c.Papel = ? AND c.Abert IS NOT NULL AND length(c.Data) = 8";
  Parametros params{papel};
  if (!desde.empty()) {
    sql += " AND c.Data >= ?";
    params.emplace_back(desde);
  }
  sql += " ORDER BY c.Data";

  LinhasPrincipais r;
  // A whole history runs to thousands of rows: growing from a few would move
  // every row many times over. Room for as many as a chart keeps: a history
  // of up to that length is never moved.
  r.linhas.reserve(kBarrasPorCarga);
  r.ok = PercorreConsultaTexto(programa, sql, 1, simboloBanco, params, [&](std::span<const std::string_view> l) {
    LinhaCotacao& c = r.linhas.emplace_back();
    c.Papel.assign(l[0]);
    c.Data.assign(l[1]);
    c.Abert.assign(l[2]);
    c.Max.assign(l[3]);
    c.Min.assign(l[4]);
    c.Fech.assign(l[5]);
    c.Reais.assign(l[6]);
    c.Vol.assign(l[7]);
    c.Neg.assign(l[8]);
    if (emDolar) c.Valor.assign(l[9]);
    return true;
  });
  if (!r.ok) r.linhas.clear();
  return r;
}

bool ConsultaPapelExiste(ProgramaDoBanco& programa, const std::string& papel, const std::string& simboloBanco) {
  return !AbreConsulta(programa, "SELECT Papel FROM tblPapel WHERE Papel = ?", 1, simboloBanco, {papel}).Vazio();
}

std::vector<EventoCorporativo> ConsultaEventos(ProgramaDoBanco& programa, const std::string& papel, const std::string& desde) {
  std::vector<EventoCorporativo> eventos;
  const Resultado r =
      AbreConsulta(programa, "SELECT * FROM tblEX WHERE Papel = ? AND Data >= ? ORDER BY Libera", 1, papel, {papel, desde});
  for (const auto& l : r) eventos.push_back(EventoDe(l));
  return eventos;
}

std::optional<double> ConsultaFechamentoDiario(ProgramaDoBanco& programa, const std::string& papel, int32_t dia) {
  const Resultado r = AbreConsulta(programa, "SELECT Fech FROM tblCot WHERE Papel = ? AND Data = ?", 1, papel,
                                   {papel, std::to_string(dia)});
  if (r.Vazio()) return std::nullopt;
  std::string texto = r[0].Texto("Fech");
  if (BancoEhPrincipal(papel) && texto != "V") texto = Desembaralha(texto);
  const auto v = NumeroGuardado(texto);
  if (!v || !(*v > 0)) return std::nullopt;
  return *v / 100;
}

}  // namespace qv
