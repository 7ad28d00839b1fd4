/*
 * Fetches pages and archives over HTTP and turns an archive that matches its published SHA-256
 * into files in a folder. BaixaArquivoAgente and BaixaMembrosAgente hold the archive in memory:
 * BaixaVerificado checks the bytes, then Descompacta passes them to the unzipper through a
 * temporary file. BaixaHistoricoAgente works on a file that stays on disk, so it can continue a
 * transfer and hashes the file itself. All three report through ArquivoAgente, whose fim starts as
 * SemDownload; a path that sets only detalhe therefore reports a failed download.
 */
#include "agent/busca_agente.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "common/arquivo_texto.h"
#include "common/sha256.h"
#include "platform/arquivo_zip.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"

namespace qv {

OpcoesHttp WebAgenteCurl::Opcoes() const {
  OpcoesHttp o;
  o.msConexao = kMsConexaoAgente;
  o.msTotal = 0;
  // A transfer that stops moving for a minute is given up, by the watchdog
  // below: the agent's own rule, in place of the client's silence limit.
  o.msSilencio = 0;
  struct Vigia {
    // No real count is -1, so the first call counts as movement even with 0 bytes received, and
    // the clock starts there.
    int64_t ultimo = -1;
    std::chrono::steady_clock::time_point desde = std::chrono::steady_clock::now();
  };
  // The state is shared because the callback outlives this method, and copies of it must see the
  // same clock. Each call of Opcoes() makes a new one, so no transfer inherits the idle time of
  // another. msParado is copied as well, which keeps `this` out of the callback.
  auto vigia = std::make_shared<Vigia>();
  const int msParado = msParado_;
  o.progresso = [vigia, msParado](int64_t recebidos, int64_t) {
    const auto agora = std::chrono::steady_clock::now();
    if (recebidos != vigia->ultimo) {
      vigia->ultimo = recebidos;
      vigia->desde = agora;
      return true;
    }
    // With the default of 60000, an unchanged count still passes after 59,999 ms and gives false
    // at 60,000 ms.
    return agora - vigia->desde < std::chrono::milliseconds(msParado);
  };
  return o;
}

bool WebAgenteCurl::BaixaArquivo(const std::string& url, const std::string& caminho, bool continuar) {
  const RespostaHttp r = BaixaParaArquivo(url, caminho, continuar, Opcoes());
  // 200 is a reply with the whole file, 206 one with only the range asked for, as when a file is
  // continued.
  return r.ok && (r.status == 200 || r.status == 206);
}

std::optional<std::string> WebAgenteCurl::Pagina(const std::string& url) {
  const RespostaHttp r = BuscaUrlComEventos(url, Opcoes());
  if (!r.ok || r.status != 200) return std::nullopt;
  // A negative tamanhoTotal skips this check. Otherwise the body must have exactly that size: 900
  // bytes of an announced 1000 are no page.
  if (r.tamanhoTotal >= 0 && static_cast<int64_t>(r.corpo.size()) != r.tamanhoTotal) return std::nullopt;
  return r.corpo;
}

std::string PastaPrivadaAgente() {
  // The result of mkdir is not looked at, since on later runs the folder is already there and the
  // call changes nothing.
  const std::string pasta = CaminhoPrograma("agente");
  ::mkdir(pasta.c_str(), 0700);
  return pasta;
}

namespace {

// The archive's bytes when they match the digest published beside them.
std::optional<std::string> BaixaVerificado(WebAgente& web, const std::string& url, ArquivoAgente& a) {
  const std::optional<std::string> bytes = web.Pagina(url);
  if (!bytes || bytes->empty()) {
    // fim is left at SemDownload here; only a digest that is absent or different changes it below.
    a.detalhe = "arquivo não recebido";
    return std::nullopt;
  }
  const std::optional<std::string> publicado = web.Pagina(url + ".sha256");
  const std::string esperado = publicado ? DigestPublicado(*publicado) : std::string();
  // An empty esperado stands both for a digest page that did not come and for one in which
  // DigestPublicado found nothing, so neither can pass as a match.
  if (esperado.empty() || CalculaSHA256(*bytes) != esperado) {
    a.fim = FimArquivoAgente::DigestInvalido;
    a.detalhe = esperado.empty() ? "resumo SHA-256 não publicado" : "resumo SHA-256 não confere";
    return std::nullopt;
  }
  return bytes;
}

// Unpacks through a file because DescompactaZip takes a path; that file is removed whatever the
// outcome. When it cannot be written, the result has no members and detalhe already holds the
// reason, which the callers keep.
ResultadoZip Descompacta(const std::string& pasta, const std::string& bytes, const std::string& mascara,
                         uint64_t maximoBytes, ArquivoAgente& a) {
  const std::string zip = pasta + "/recebido.zip";
  if (!GravaArquivoBytes(zip, bytes)) {
    a.detalhe = "não foi possível gravar o arquivo recebido";
    return {};
  }
  LimitesZip limites;
  // Both limits get the same value: a single member may use up the whole allowance, but all
  // members together may not pass it.
  limites.maximoPorMembro = maximoBytes;
  limites.maximoTotal = maximoBytes;
  ResultadoZip r = DescompactaZip(zip, mascara, pasta, limites);
  ::unlink(zip.c_str());
  return r;
}

}  // namespace

ArquivoAgente BaixaHistoricoAgente(WebAgente& web, const std::string& url, const std::string& arquivo,
                                   const std::string& membro, const std::string& pasta, uint64_t maximoBytes,
                                   std::string& marca) {
  ArquivoAgente a;
  const std::string destino = pasta + "/" + membro;
  ::unlink(destino.c_str());
  // The digest is fetched before the kept file is looked at, as it decides whether a download is
  // needed at all. Without it the method returns with marca untouched and the kept file in place.
  const std::optional<std::string> publicado = web.Pagina(url + ".sha256");
  const std::string esperado = publicado ? DigestPublicado(*publicado) : std::string();
  if (esperado.empty()) {
    a.fim = FimArquivoAgente::DigestInvalido;
    a.detalhe = "resumo SHA-256 não publicado";
    return a;
  }
  // A file that cannot be hashed gives "", which never equals esperado, known to be non-empty by
  // now.
  auto confere = [&] { return CalculaSHA256Arquivo(arquivo).value_or("") == esperado; };
  struct stat st {};
  const bool guardado = ::stat(arquivo.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (guardado && confere()) {
    marca = "Y";
  } else {
    // Set before the transfer, so marca is "X" even when the download then fails.
    marca = "X";
    if (!guardado) {
      // Only one history archive is kept.
      const std::string dir = arquivo.substr(0, arquivo.rfind('/'));
      // With the error code, a folder that cannot be opened gives an empty loop instead of an
      // exception.
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        // The name must be longer than 8 characters, so "hist012.dat" is deleted while "hist.dat"
        // stays.
        if (n.rfind("hist", 0) == 0 && n.size() > 8 && n.substr(n.size() - 4) == ".dat") ::unlink(e.path().c_str());
      }
    }
    bool completo = web.BaixaArquivo(url, arquivo, guardado);
    // The hash covers the whole file on disk, so old bytes and those added by a continued transfer
    // are checked as one.
    bool ok = completo && confere();
    // A kept file that cannot be continued into the archive (damaged, or
    // as long as it but not it): once anew.
    if (!ok && guardado) {
      completo = web.BaixaArquivo(url, arquivo, false);
      ok = completo && confere();
    }
    if (!ok) {
      // A transfer cut short stays to be continued next time; a whole one
      // that does not match is no archive of the service.
      if (completo) ::unlink(arquivo.c_str());
      a.fim = completo ? FimArquivoAgente::DigestInvalido : FimArquivoAgente::SemDownload;
      a.detalhe = completo ? "resumo SHA-256 não confere" : "arquivo não recebido por inteiro";
      return a;
    }
  }
  LimitesZip limites;
  limites.maximoPorMembro = maximoBytes;
  limites.maximoTotal = maximoBytes;
  const ResultadoZip r = DescompactaZip(arquivo, membro, pasta, limites);
  // The rename is tried only when the member came out under another spelling, such as another
  // case; with equal names it is already at destino.
  const bool achou = r.sucesso && r.extraidos.size() == 1 &&
                     (r.extraidos[0] == membro || ::rename((pasta + "/" + r.extraidos[0]).c_str(), destino.c_str()) == 0);
  if (!achou || ::stat(destino.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    // Members are removed under the names they were unpacked with, then destino too, since the
    // rename may already have moved one there. The archive in `arquivo` stays.
    for (const std::string& e : r.extraidos) ::unlink((pasta + "/" + e).c_str());
    ::unlink(destino.c_str());
    a.fim = FimArquivoAgente::SemMembro;
    a.detalhe = r.erro.empty() ? "o arquivo não traz " + membro : r.erro;
    return a;
  }
  a.fim = FimArquivoAgente::Pronto;
  a.caminho = destino;
  return a;
}

void LimpaArquivosAgente() {
  const std::string pasta = PastaPrivadaAgente();
  // These are fixed names, so a file that is not there just makes its unlink fail, which is
  // ignored.
  for (const char* nome : {"recebido.zip", "cot.bdi"}) ::unlink((pasta + "/" + nome).c_str());
}

ArquivoAgente BaixaArquivoAgente(WebAgente& web, const std::string& url, const std::string& membro,
                                 const std::string& pasta, uint64_t maximoBytes) {
  ArquivoAgente a;
  const std::string destino = pasta + "/" + membro;
  ::unlink(destino.c_str());
  const std::optional<std::string> bytes = BaixaVerificado(web, url, a);
  if (!bytes) return a;
  const ResultadoZip r = Descompacta(pasta, *bytes, membro, maximoBytes, a);
  struct stat st {};
  // The mask matches without regard to case: the member is kept under the
  // name the agent expects. Two members of that name are no archive of ours.
  const bool achou = r.sucesso && r.extraidos.size() == 1 &&
                     (r.extraidos[0] == membro || ::rename((pasta + "/" + r.extraidos[0]).c_str(), destino.c_str()) == 0);
  if (!achou || ::stat(destino.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    for (const std::string& e : r.extraidos) ::unlink((pasta + "/" + e).c_str());
    a.fim = FimArquivoAgente::SemMembro;
    // detalhe is already set when Descompacta could not write the archive; that reason is kept
    // over the general one.
    if (a.detalhe.empty()) a.detalhe = r.erro.empty() ? "o arquivo não traz " + membro : r.erro;
    ::unlink(destino.c_str());
    return a;
  }
  a.fim = FimArquivoAgente::Pronto;
  a.caminho = destino;
  return a;
}

ArquivoAgente BaixaMembrosAgente(WebAgente& web, const std::string& url, const std::string& mascara,
                                 const std::string& pasta, uint64_t maximoBytes, std::vector<std::string>& membros) {
  ArquivoAgente a;
  membros.clear();
  const std::optional<std::string> bytes = BaixaVerificado(web, url, a);
  if (!bytes) return a;
  const ResultadoZip r = Descompacta(pasta, *bytes, mascara, maximoBytes, a);
  // The outcome rests on how many members came out, not on r.sucesso. The names are relative to
  // pasta, which is why caminho gives the folder below.
  membros = r.extraidos;
  if (membros.empty()) {
    a.fim = FimArquivoAgente::SemMembro;
    if (a.detalhe.empty()) a.detalhe = r.erro.empty() ? "o arquivo não traz " + mascara : r.erro;
    return a;
  }
  a.fim = FimArquivoAgente::Pronto;
  a.caminho = pasta;
  return a;
}

}  // namespace qv
