#pragma once
// The agent's web fetches and the archives it installs.
//
// A page counts only when its reply came whole with HTTP 200; anything else
// (no connection, a time-out, a cut reply, an error page) is no page. The
// connection must come within 10 s and the transfer may not stall for 60 s.
// No URL is logged: the service's queries carry the user's code.
//
// An archive ("cot.zip" of a daily item, a history archive) is used only
// when its bytes match the SHA-256 published beside it ("<item>.sha256"),
// and only its expected member is unpacked, size-capped, into the agent's
// private folder.
#include <cstdint>

#include "platform/cliente_http.h"
#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr int kMsConexaoAgente = 10000;
inline constexpr int kMsParadoAgente = 60000;

// The agent's view of the web: a real one over libcurl, a fake in tests.
class WebAgente {
 public:
  static constexpr const char* kNomeServico = "web do agente";
  virtual ~WebAgente() = default;
  // The body of a whole 200 reply; nullopt otherwise.
  virtual std::optional<std::string> Pagina(const std::string& url) = 0;
  // The reply written into the file (continued from its size when
  // `continuar`); true only when the transfer came whole.
  virtual bool BaixaArquivo(const std::string& url, const std::string& caminho, bool continuar) = 0;
};

class WebAgenteCurl : public WebAgente {
 public:
  explicit WebAgenteCurl(int msParado = kMsParadoAgente) : msParado_(msParado) {}
  std::optional<std::string> Pagina(const std::string& url) override;
  bool BaixaArquivo(const std::string& url, const std::string& caminho, bool continuar) override;

 private:
  OpcoesHttp Opcoes() const;
  int msParado_;
};

enum class FimArquivoAgente { Pronto, SemDownload, DigestInvalido, SemMembro };

struct ArquivoAgente {
  FimArquivoAgente fim = FimArquivoAgente::SemDownload;
  std::string caminho;  // the unpacked member, when Pronto
  std::string detalhe;  // for the log
};

// Fetches `url` and `url + ".sha256"`, checks the digest, unpacks the member
// whose name equals `membro` (no other, at most `maximoBytes`) into `pasta`
// and gives its path. An old copy of the member in `pasta` is removed first.
ArquivoAgente BaixaArquivoAgente(WebAgente& web, const std::string& url, const std::string& membro,
                                 const std::string& pasta, uint64_t maximoBytes);

// The same for every member matching `mascara` ("*.wav"), all of them
// together at most `maximoBytes`; Pronto when at least one came.
ArquivoAgente BaixaMembrosAgente(WebAgente& web, const std::string& url, const std::string& mascara,
                                 const std::string& pasta, uint64_t maximoBytes, std::vector<std::string>& membros);

// A history archive, kept in `arquivo` (Arquivos/hist<NNN>.dat) between
// runs: a kept file that matches the published digest is used as it is
// (marca "Y"); otherwise it is continued, or fetched anew when there is none
// (every other hist*.dat deleted first) or the continued file does not
// match (marca "X"). Its member `membro` is then unpacked into `pasta`.
ArquivoAgente BaixaHistoricoAgente(WebAgente& web, const std::string& url, const std::string& arquivo,
                                   const std::string& membro, const std::string& pasta, uint64_t maximoBytes,
                                   std::string& marca);

// The agent's private folder under the program folder (created, mode 0700).
std::string PastaPrivadaAgente();

// Deletes what an interrupted run of the agent left in its folder (archives
// and members being installed); nothing of the program folder's own.
void LimpaArquivosAgente();

}  // namespace qv
