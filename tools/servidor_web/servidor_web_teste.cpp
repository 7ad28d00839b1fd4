#include "servidor_web/servidor_web_teste.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace qv::teste {

namespace {

using Relogio = std::chrono::steady_clock;

constexpr size_t kMaxCabecalho = 64 * 1024;      // request line and headers together
constexpr size_t kMaxCorpo = 64u * 1024 * 1024;   // request body
constexpr int kOciosoMs = 30000;                  // a silent peer is dropped after this
constexpr int kDrenagemMs = 1000;                 // lingering read before the final close
constexpr size_t kMaxConexoes = 512;

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Apara(std::string_view s) {
  size_t i = 0, f = s.size();
  while (i < f && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (f > i && (s[f - 1] == ' ' || s[f - 1] == '\t')) --f;
  return std::string(s.substr(i, f - i));
}

// Characters allowed in a method or header name.
bool CaractereDeToken(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool Token(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), CaractereDeToken);
}

// Non-negative decimal without sign or spaces; false on anything else or overflow.
bool LeDecimal(std::string_view s, uint64_t& valor) {
  if (s.empty() || s.size() > 18) return false;
  valor = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    valor = valor * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

const char* Frase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
  }
}

// A reply the server makes up itself: the status line's phrase is the body,
// so a 404 carries "Not Found" as the real service's pages do.
RespostaRoteiro RespostaPropria(int status) {
  RespostaRoteiro r;
  r.status = status;
  r.corpo = std::to_string(status) + " " + Frase(status);
  r.aceitaRange = false;
  return r;
}

// Waits until fd is ready for `eventos`, the server is stopping (the wake
// pipe is readable) or the time runs out. True only when fd is ready.
bool EsperaPronto(int fd, short eventos, int desperta, int msMaximo) {
  const auto limite = Relogio::now() + std::chrono::milliseconds(msMaximo);
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now());
    if (resta.count() <= 0) return false;
    pollfd p[2] = {{fd, eventos, 0}, {desperta, POLLIN, 0}};
    const int r = poll(p, 2, static_cast<int>(resta.count()));
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return false;
    if (p[1].revents != 0) return false;
    if (p[0].revents != 0) return true;
  }
}

bool EnviaTudo(int fd, int desperta, const char* dados, size_t n) {
  while (n > 0) {
    const ssize_t k = send(fd, dados, n, MSG_NOSIGNAL);
    if (k > 0) {
      dados += k;
      n -= static_cast<size_t>(k);
    } else if (k < 0 && errno == EINTR) {
      continue;
    } else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!EsperaPronto(fd, POLLOUT, desperta, kOciosoMs)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool EnviaTudo(int fd, int desperta, const std::string& s) {
  return EnviaTudo(fd, desperta, s.data(), s.size());
}

// Buffered reading of one request from a non-blocking socket.
class Leitor {
 public:
  enum class Resultado { Ok, Fim, Excede };

  Leitor(int fd, int desperta) : fd_(fd), desperta_(desperta) {}

  // One line without its LF (and CR); `maximo` bounds its length.
  Resultado Linha(std::string& linha, size_t maximo) {
    size_t inicioBusca = pos_;
    for (;;) {
      const size_t nl = buf_.find('\n', inicioBusca);
      if (nl != std::string::npos) {
        size_t fim = nl;
        if (fim > pos_ && buf_[fim - 1] == '\r') --fim;
        if (fim - pos_ > maximo) return Resultado::Excede;
        linha.assign(buf_, pos_, fim - pos_);
        pos_ = nl + 1;
        return Resultado::Ok;
      }
      if (buf_.size() - pos_ > maximo + 1) return Resultado::Excede;
      inicioBusca = buf_.size();
      const size_t antes = pos_;
      if (!Recebe()) return Resultado::Fim;
      inicioBusca -= antes - pos_;  // Recebe may have dropped consumed bytes
    }
  }

  // Appends exactly n bytes to `destino`.
  bool Bytes(size_t n, std::string& destino) {
    while (buf_.size() - pos_ < n) {
      if (!Recebe()) return false;
    }
    destino.append(buf_, pos_, n);
    pos_ += n;
    return true;
  }

  bool AlgoRecebido() const { return recebeuAlgo_; }

 private:
  bool Recebe() {
    if (pos_ > 0 && (pos_ == buf_.size() || pos_ > 65536)) {
      buf_.erase(0, pos_);
      pos_ = 0;
    }
    char bloco[16384];
    for (;;) {
      const ssize_t k = recv(fd_, bloco, sizeof bloco, 0);
      if (k > 0) {
        buf_.append(bloco, static_cast<size_t>(k));
        recebeuAlgo_ = true;
        return true;
      }
      if (k == 0) return false;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      if (!EsperaPronto(fd_, POLLIN, desperta_, kOciosoMs)) return false;
    }
  }

  int fd_, desperta_;
  std::string buf_;
  size_t pos_ = 0;
  bool recebeuAlgo_ = false;
};

// Fills `r` from the bytes of one request. Returns 0 when a request was read,
// -1 when there is nothing to answer (peer left or the server is stopping),
// otherwise the error status to answer with.
int LeRequisicao(Leitor& leitor, int fd, int desperta, RequisicaoRecebida& r, std::string& chaveCompleta) {
  size_t usado = 0;
  std::string linha;
  auto leLinhaCabecalho = [&](std::string& destino) -> int {
    if (usado >= kMaxCabecalho) return 431;
    switch (leitor.Linha(destino, kMaxCabecalho - usado)) {
      case Leitor::Resultado::Ok: usado += destino.size() + 2; return 0;
      case Leitor::Resultado::Excede: return 431;
      case Leitor::Resultado::Fim: return leitor.AlgoRecebido() ? 400 : -1;
    }
    return 400;
  };

  // Empty lines before the request line are tolerated, as servers commonly do.
  for (int vazias = 0;; ++vazias) {
    if (int e = leLinhaCabecalho(linha)) return e;
    if (!linha.empty()) break;
    if (vazias >= 8) return 400;
  }

  const size_t esp1 = linha.find(' ');
  const size_t esp2 = linha.rfind(' ');
  if (esp1 == std::string::npos || esp2 == esp1) return 400;
  r.metodo = linha.substr(0, esp1);
  r.alvo = linha.substr(esp1 + 1, esp2 - esp1 - 1);
  r.versao = linha.substr(esp2 + 1);
  if (!Token(r.metodo) || r.alvo.empty() || r.alvo.find_first_of(" \t") != std::string::npos) return 400;
  if (r.versao.size() != 8 || r.versao.compare(0, 5, "HTTP/") != 0 || r.versao[6] != '.' ||
      r.versao[5] < '0' || r.versao[5] > '9' || r.versao[7] < '0' || r.versao[7] > '9') {
    return 400;
  }
  if (r.versao != "HTTP/1.0" && r.versao != "HTTP/1.1") return 505;

  std::string hostDoAlvo;
  if (r.metodo == "CONNECT") {
    hostDoAlvo = r.alvo;
  } else if (r.alvo[0] == '/' || r.alvo == "*") {
    chaveCompleta = r.alvo.substr(0, r.alvo.find('#'));
  } else {
    const size_t esquema = r.alvo.find("://");
    if (esquema == std::string::npos || esquema == 0 ||
        !std::all_of(r.alvo.begin(), r.alvo.begin() + static_cast<long>(esquema),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; })) {
      return 400;
    }
    const size_t inicioAutoridade = esquema + 3;
    size_t fimAutoridade = r.alvo.find_first_of("/?#", inicioAutoridade);
    if (fimAutoridade == std::string::npos) fimAutoridade = r.alvo.size();
    std::string autoridade = r.alvo.substr(inicioAutoridade, fimAutoridade - inicioAutoridade);
    if (const size_t arroba = autoridade.rfind('@'); arroba != std::string::npos) autoridade.erase(0, arroba + 1);
    if (autoridade.empty()) return 400;
    hostDoAlvo = autoridade;
    r.alvoAbsoluto = true;
    std::string resto = r.alvo.substr(fimAutoridade);
    resto = resto.substr(0, resto.find('#'));
    if (resto.empty() || resto[0] != '/') resto.insert(0, "/");
    chaveCompleta = resto;
  }
  if (!chaveCompleta.empty()) {
    const size_t interrogacao = chaveCompleta.find('?');
    r.caminho = chaveCompleta.substr(0, interrogacao);
    if (interrogacao != std::string::npos) r.consulta = chaveCompleta.substr(interrogacao + 1);
  }

  for (;;) {
    if (int e = leLinhaCabecalho(linha)) return e;
    if (linha.empty()) break;
    if (linha[0] == ' ' || linha[0] == '\t') return 400;  // obsolete line folding
    const size_t doisPontos = linha.find(':');
    if (doisPontos == std::string::npos) return 400;
    std::string nome = linha.substr(0, doisPontos);
    if (!Token(nome)) return 400;
    r.cabecalhos.emplace_back(std::move(nome), Apara(std::string_view(linha).substr(doisPontos + 1)));
  }

  r.host = r.Cabecalho("Host");
  if (r.host.empty()) r.host = hostDoAlvo;

  // Body: chunked or Content-Length; none otherwise.
  const std::string codificacao = r.Cabecalho("Transfer-Encoding");
  bool fragmentado = false;
  uint64_t tamanho = 0;
  if (!codificacao.empty()) {
    const size_t virgula = codificacao.rfind(',');
    const std::string ultima = Apara(virgula == std::string::npos ? std::string_view(codificacao)
                                                                  : std::string_view(codificacao).substr(virgula + 1));
    if (!IgualSemCaixa(ultima, "chunked")) return 501;
    fragmentado = true;
  } else {
    bool visto = false;
    for (const auto& [nome, valor] : r.cabecalhos) {
      if (!IgualSemCaixa(nome, "Content-Length")) continue;
      uint64_t n = 0;
      if (!LeDecimal(valor, n) || (visto && n != tamanho)) return 400;
      tamanho = n;
      visto = true;
    }
    if (tamanho > kMaxCorpo) return 413;
  }
  if ((fragmentado || tamanho > 0) && r.versao == "HTTP/1.1" && IgualSemCaixa(r.Cabecalho("Expect"), "100-continue")) {
    if (!EnviaTudo(fd, desperta, std::string("HTTP/1.1 100 Continue\r\n\r\n"))) return -1;
  }
  if (!fragmentado) {
    return leitor.Bytes(static_cast<size_t>(tamanho), r.corpo) ? 0 : -1;
  }
  for (;;) {
    std::string tamanhoTexto;
    if (leitor.Linha(tamanhoTexto, 256) != Leitor::Resultado::Ok) return 400;
    tamanhoTexto = Apara(tamanhoTexto.substr(0, tamanhoTexto.find(';')));
    if (tamanhoTexto.empty() || tamanhoTexto.size() > 15) return 400;
    uint64_t n = 0;
    for (char c : tamanhoTexto) {
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return 400;
      n = n * 16 + static_cast<uint64_t>(d);
    }
    if (n == 0) break;
    if (r.corpo.size() + n > kMaxCorpo) return 413;
    if (!leitor.Bytes(static_cast<size_t>(n), r.corpo)) return -1;
    std::string fimPedaco;
    if (leitor.Linha(fimPedaco, 0) != Leitor::Resultado::Ok) return 400;
  }
  // Trailer fields, ignored.
  for (;;) {
    if (int e = leLinhaCabecalho(linha)) return e;
    if (linha.empty()) return 0;
  }
}

enum class FaixaPedida { Ignora, Parcial, Insatisfeita };

// "Range: bytes=a-b" / "a-" / "-n". A header that does not parse, or asks for
// several ranges, is ignored and the whole body goes out with 200.
FaixaPedida AnalisaFaixa(const std::string& cabecalho, uint64_t total, uint64_t& inicio, uint64_t& tamanho) {
  const std::string h = Apara(cabecalho);
  if (h.size() < 6 || !IgualSemCaixa(std::string_view(h).substr(0, 6), "bytes=")) return FaixaPedida::Ignora;
  const std::string especificacao = Apara(std::string_view(h).substr(6));
  if (especificacao.find(',') != std::string::npos) return FaixaPedida::Ignora;
  const size_t traco = especificacao.find('-');
  if (traco == std::string::npos) return FaixaPedida::Ignora;
  const std::string a = Apara(std::string_view(especificacao).substr(0, traco));
  const std::string b = Apara(std::string_view(especificacao).substr(traco + 1));
  uint64_t primeiro = 0, ultimo = 0;
  if (a.empty()) {
    if (!LeDecimal(b, ultimo)) return FaixaPedida::Ignora;
    if (ultimo == 0 || total == 0) return FaixaPedida::Insatisfeita;
    tamanho = std::min(ultimo, total);
    inicio = total - tamanho;
    return FaixaPedida::Parcial;
  }
  if (!LeDecimal(a, primeiro)) return FaixaPedida::Ignora;
  if (!b.empty() && (!LeDecimal(b, ultimo) || ultimo < primeiro)) return FaixaPedida::Ignora;
  if (primeiro >= total) return FaixaPedida::Insatisfeita;
  const uint64_t fim = b.empty() ? total - 1 : std::min(ultimo, total - 1);
  inicio = primeiro;
  tamanho = fim - primeiro + 1;
  return FaixaPedida::Parcial;
}

// "%41" -> "A" for file lookup; false on a bad escape or a NUL byte.
bool DecodificaCaminho(const std::string& caminho, std::string& saida) {
  auto hex = [](char h) -> int {
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
  };
  saida.clear();
  for (size_t i = 0; i < caminho.size(); ++i) {
    char c = caminho[i];
    if (c == '%') {
      if (i + 2 >= caminho.size()) return false;
      const int alto = hex(caminho[i + 1]), baixo = hex(caminho[i + 2]);
      if (alto < 0 || baixo < 0) return false;
      c = static_cast<char>(alto * 16 + baixo);
      i += 2;
    }
    if (c == '\0') return false;
    saida.push_back(c);
  }
  return true;
}

}  // namespace

std::string RequisicaoRecebida::Cabecalho(const std::string& nome) const {
  for (const auto& [n, v] : cabecalhos) {
    if (IgualSemCaixa(n, nome)) return v;
  }
  return {};
}

struct ServidorWebTeste::Estado {
  int escuta = -1;
  int porta = 0;
  int despertaLe = -1, despertaEscreve = -1;  // written once to wake every poll on stop
  std::atomic<bool> parando{false};
  std::atomic<bool> liberado{false};  // delays and pauses end at once
  std::thread aceitador;

  mutable std::mutex mutex;
  std::condition_variable chegou;  // a request was recorded
  std::condition_variable parada;  // stop asked; delayed replies wait on it
  struct Roteiro {
    std::vector<RespostaRoteiro> respostas;
    size_t proxima = 0;
  };
  std::map<std::string, Roteiro> roteiros;
  std::map<std::string, std::function<RespostaRoteiro(const RequisicaoRecebida&)>> funcoes;
  std::vector<std::string> pastas;
  std::vector<RequisicaoRecebida> requisicoes;
  std::function<void(const RequisicaoRecebida&)> aoRegistrar;

  struct Conexao {
    std::thread fio;
    std::atomic<bool> terminou{false};
  };
  std::list<std::unique_ptr<Conexao>> conexoes;  // the acceptor's; Para() takes them after joining it

  void Aceita();
  void Atende(int fd);
  RespostaRoteiro EscolheResposta(const RequisicaoRecebida& r, const std::string& chaveCompleta);
  bool EnviaResposta(int fd, const RequisicaoRecebida& r, const RespostaRoteiro& resposta);
  void FechaComCalma(int fd);
  bool Espera(int ms);
};

void ServidorWebTeste::Estado::Aceita() {
  auto recolheTerminadas = [this] {
    for (auto it = conexoes.begin(); it != conexoes.end();) {
      if ((*it)->terminou.load()) {
        (*it)->fio.join();
        it = conexoes.erase(it);
      } else {
        ++it;
      }
    }
  };
  while (!parando.load()) {
    pollfd p[2] = {{escuta, POLLIN, 0}, {despertaLe, POLLIN, 0}};
    const int r = poll(p, 2, 500);
    recolheTerminadas();
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (p[1].revents != 0) break;
    if ((p[0].revents & POLLIN) == 0) continue;
    const int fd = accept4(escuta, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // Out of descriptors: do not spin on a listening socket that stays readable.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      continue;
    }
    // Small pieces of a slow reply must leave as they are written.
    const int sim = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
    if (conexoes.size() >= kMaxConexoes) {
      close(fd);
      continue;
    }
    auto conexao = std::make_unique<Conexao>();
    Conexao* c = conexao.get();
    try {
      conexao->fio = std::thread([this, fd, c] {
        Atende(fd);
        c->terminou.store(true);
      });
    } catch (...) {
      close(fd);
      continue;
    }
    conexoes.push_back(std::move(conexao));
  }
}

bool ServidorWebTeste::Estado::Espera(int ms) {
  std::unique_lock<std::mutex> trava(mutex);
  parada.wait_for(trava, std::chrono::milliseconds(ms), [this] { return parando.load() || liberado.load(); });
  return !parando.load();
}

void ServidorWebTeste::Estado::Atende(int fd) {
  Leitor leitor(fd, despertaLe);
  RequisicaoRecebida r;
  std::string chaveCompleta;
  const int erro = LeRequisicao(leitor, fd, despertaLe, r, chaveCompleta);
  if (erro < 0) {
    close(fd);
    return;
  }
  if (erro > 0) {
    RequisicaoRecebida semNada;
    EnviaResposta(fd, semNada, RespostaPropria(erro));
    FechaComCalma(fd);
    return;
  }
  {
    std::lock_guard<std::mutex> trava(mutex);
    requisicoes.push_back(r);
    if (aoRegistrar) aoRegistrar(r);
  }
  chegou.notify_all();
  const RespostaRoteiro resposta = EscolheResposta(r, chaveCompleta);
  if (resposta.atrasoMs > 0 && !Espera(resposta.atrasoMs)) {
    close(fd);
    return;
  }
  EnviaResposta(fd, r, resposta);
  FechaComCalma(fd);
}

RespostaRoteiro ServidorWebTeste::Estado::EscolheResposta(const RequisicaoRecebida& r,
                                                          const std::string& chaveCompleta) {
  if (r.metodo == "CONNECT") {
    RespostaRoteiro resposta = RespostaPropria(405);
    resposta.cabecalhos.emplace_back("Allow", "GET, HEAD, POST");
    return resposta;
  }
  std::vector<std::string> pastasAgora;
  std::function<RespostaRoteiro(const RequisicaoRecebida&)> funcao;
  {
    std::lock_guard<std::mutex> trava(mutex);
    for (const std::string* chave : {&chaveCompleta, &r.caminho}) {
      if (chave->empty()) continue;
      auto it = roteiros.find(*chave);
      if (it == roteiros.end() || it->second.respostas.empty()) continue;
      Roteiro& roteiro = it->second;
      const size_t i = std::min(roteiro.proxima, roteiro.respostas.size() - 1);
      ++roteiro.proxima;
      return roteiro.respostas[i];
    }
    auto f = funcoes.find(r.caminho);
    if (f != funcoes.end()) funcao = f->second;
    pastasAgora = pastas;
  }
  if (funcao) return funcao(r);
  if (!pastasAgora.empty() && !r.caminho.empty() && r.caminho[0] == '/') {
    std::string relativo;
    bool seguro = DecodificaCaminho(r.caminho, relativo);
    // No segment may climb out of the folder.
    for (size_t i = 0; seguro && i < relativo.size();) {
      size_t fim = relativo.find('/', i);
      if (fim == std::string::npos) fim = relativo.size();
      if (relativo.compare(i, fim - i, "..") == 0 && fim - i == 2) seguro = false;
      i = fim + 1;
    }
    if (seguro) {
      for (const std::string& pasta : pastasAgora) {
        const std::string completo = pasta + relativo;
        struct stat info {};
        if (stat(completo.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (r.metodo != "GET" && r.metodo != "HEAD") {
          RespostaRoteiro resposta = RespostaPropria(405);
          resposta.cabecalhos.emplace_back("Allow", "GET, HEAD");
          return resposta;
        }
        RespostaRoteiro resposta;
        resposta.arquivo = completo;
        return resposta;
      }
    }
  }
  return RespostaPropria(404);
}

bool ServidorWebTeste::Estado::EnviaResposta(int fd, const RequisicaoRecebida& r, const RespostaRoteiro& resposta) {
  int status = resposta.status;
  int arquivo = -1;
  uint64_t total = resposta.corpo.size();
  if (!resposta.arquivo.empty()) {
    arquivo = open(resposta.arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (arquivo < 0 || fstat(arquivo, &info) != 0 || !S_ISREG(info.st_mode)) {
      if (arquivo >= 0) close(arquivo);
      return EnviaResposta(fd, r, RespostaPropria(404));
    }
    total = static_cast<uint64_t>(info.st_size);
  } else if (resposta.tamanhoGerado > 0) {
    total = resposta.tamanhoGerado;
  }
  struct FechaArquivo {
    int& fd;
    ~FechaArquivo() {
      if (fd >= 0) close(fd);
    }
  } fechaArquivo{arquivo};

  std::vector<std::pair<std::string, std::string>> proprios;
  uint64_t inicio = 0, tamanho = total;
  const std::string faixa = r.Cabecalho("Range");
  if (status == 200 && resposta.aceitaRange && (r.metodo == "GET" || r.metodo == "HEAD")) {
    proprios.emplace_back("Accept-Ranges", "bytes");
    if (!faixa.empty()) {
      switch (AnalisaFaixa(faixa, total, inicio, tamanho)) {
        case FaixaPedida::Parcial:
          status = 206;
          proprios.emplace_back("Content-Range", "bytes " + std::to_string(inicio) + "-" +
                                                     std::to_string(inicio + tamanho - 1) + "/" +
                                                     std::to_string(total));
          break;
        case FaixaPedida::Insatisfeita:
          status = 416;
          proprios.emplace_back("Content-Range", "bytes */" + std::to_string(total));
          inicio = tamanho = 0;
          break;
        case FaixaPedida::Ignora:
          break;
      }
    }
  }

  auto extraTem = [&](std::string_view nome) {
    return std::any_of(resposta.cabecalhos.begin(), resposta.cabecalhos.end(),
                       [&](const auto& c) { return IgualSemCaixa(c.first, nome); });
  };
  const bool semCorpo = status == 204 || status == 304 || (status >= 100 && status < 200);
  std::string cabecalho = (resposta.http10 ? "HTTP/1.0 " : "HTTP/1.1 ") + std::to_string(status) + " " + Frase(status) + "\r\n";
  if (!resposta.semContentLength && !semCorpo && !extraTem("Content-Length")) {
    cabecalho += "Content-Length: " + std::to_string(tamanho) + "\r\n";
  }
  for (const auto& [nome, valor] : proprios) {
    if (!extraTem(nome)) cabecalho += nome + ": " + valor + "\r\n";
  }
  for (const auto& [nome, valor] : resposta.cabecalhos) cabecalho += nome + ": " + valor + "\r\n";
  if (!extraTem("Connection")) cabecalho += "Connection: close\r\n";
  cabecalho += "\r\n";
  if (!EnviaTudo(fd, despertaLe, cabecalho)) return false;
  if (semCorpo || r.metodo == "HEAD") return true;

  uint64_t aEnviar = tamanho;
  if (resposta.cortaAposBytes >= 0) aEnviar = std::min(aEnviar, static_cast<uint64_t>(resposta.cortaAposBytes));
  const size_t pedaco = resposta.pedacoBytes;
  auto enviaCorpo = [&](const char* dados, size_t n) {
    if (pedaco == 0) return EnviaTudo(fd, despertaLe, dados, n);
    while (n > 0) {
      if (resposta.pausaPedacosMs > 0 && !Espera(resposta.pausaPedacosMs)) return false;
      const size_t k = std::min(n, pedaco);
      if (!EnviaTudo(fd, despertaLe, dados, k)) return false;
      dados += k;
      n -= k;
    }
    return true;
  };
  if (arquivo < 0 && resposta.tamanhoGerado > 0) {
    const std::string bloco(65536, '0');
    while (aEnviar > 0) {
      const size_t k = static_cast<size_t>(std::min<uint64_t>(bloco.size(), aEnviar));
      if (!enviaCorpo(bloco.data(), k)) return false;
      aEnviar -= k;
    }
    return true;
  }
  if (arquivo < 0) return enviaCorpo(resposta.corpo.data() + inicio, static_cast<size_t>(aEnviar));
  char bloco[65536];
  const size_t tamanhoBloco = pedaco == 0 ? sizeof bloco : std::min(sizeof bloco, pedaco);
  uint64_t posicao = inicio;
  while (aEnviar > 0) {
    const ssize_t k = pread(arquivo, bloco, static_cast<size_t>(std::min<uint64_t>(tamanhoBloco, aEnviar)),
                            static_cast<off_t>(posicao));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;  // the file shrank under us: the reply ends short
    if (!enviaCorpo(bloco, static_cast<size_t>(k))) return false;
    posicao += static_cast<uint64_t>(k);
    aEnviar -= static_cast<uint64_t>(k);
  }
  return true;
}

// Half-closes, then reads whatever the peer still sends for a moment before
// closing: closing with unread input would reset the connection and could
// destroy reply bytes the peer has not read yet.
void ServidorWebTeste::Estado::FechaComCalma(int fd) {
  shutdown(fd, SHUT_WR);
  const auto limite = Relogio::now() + std::chrono::milliseconds(kDrenagemMs);
  char lixo[4096];
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now());
    if (resta.count() <= 0 || !EsperaPronto(fd, POLLIN, despertaLe, static_cast<int>(resta.count()))) break;
    const ssize_t k = recv(fd, lixo, sizeof lixo, 0);
    if (k == 0) break;
    if (k < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) break;
  }
  close(fd);
}

ServidorWebTeste::ServidorWebTeste() : ServidorWebTeste(0) {}

ServidorWebTeste::ServidorWebTeste(int porta) : estado_(std::make_unique<Estado>()) {
  Estado& e = *estado_;
  int tubo[2];
  if (pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) return;
  e.despertaLe = tubo[0];
  e.despertaEscreve = tubo[1];

  e.escuta = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (e.escuta < 0) return;
  const int sim = 1;
  setsockopt(e.escuta, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = htons(static_cast<uint16_t>(porta));
  socklen_t tamanho = sizeof endereco;
  if (bind(e.escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || listen(e.escuta, 128) != 0 ||
      getsockname(e.escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
    close(e.escuta);
    e.escuta = -1;
    return;
  }
  e.porta = ntohs(endereco.sin_port);
  try {
    e.aceitador = std::thread([&e] { e.Aceita(); });
  } catch (...) {
    close(e.escuta);
    e.escuta = -1;
    e.porta = 0;
  }
}

ServidorWebTeste::~ServidorWebTeste() {
  Para();
  if (estado_->despertaLe >= 0) close(estado_->despertaLe);
  if (estado_->despertaEscreve >= 0) close(estado_->despertaEscreve);
}

void ServidorWebTeste::LiberaAtrasos() {
  Estado& e = *estado_;
  {
    std::lock_guard<std::mutex> trava(e.mutex);
    e.liberado.store(true);
  }
  e.parada.notify_all();
}

void ServidorWebTeste::Para() {
  Estado& e = *estado_;
  {
    std::lock_guard<std::mutex> trava(e.mutex);
    e.parando.store(true);
  }
  e.parada.notify_all();
  if (e.despertaEscreve >= 0) {
    const char um = 1;
    [[maybe_unused]] ssize_t k = write(e.despertaEscreve, &um, 1);
  }
  if (e.aceitador.joinable()) e.aceitador.join();
  for (auto& c : e.conexoes) {
    if (c->fio.joinable()) c->fio.join();
  }
  e.conexoes.clear();
  if (e.escuta >= 0) {
    close(e.escuta);
    e.escuta = -1;
  }
}

int ServidorWebTeste::Porta() const { return estado_->porta; }

std::string ServidorWebTeste::Base() const { return "http://127.0.0.1:" + std::to_string(estado_->porta); }

void ServidorWebTeste::Responde(const std::string& chave, RespostaRoteiro resposta) {
  std::vector<RespostaRoteiro> uma;
  uma.push_back(std::move(resposta));
  RespondeSequencia(chave, std::move(uma));
}

void ServidorWebTeste::RespondeSequencia(const std::string& chave, std::vector<RespostaRoteiro> respostas) {
  std::lock_guard<std::mutex> trava(estado_->mutex);
  if (respostas.empty()) {
    estado_->roteiros.erase(chave);
    return;
  }
  Estado::Roteiro& roteiro = estado_->roteiros[chave];
  roteiro.respostas = std::move(respostas);
  roteiro.proxima = 0;
}

void ServidorWebTeste::RespondeCom(const std::string& caminho,
                                   std::function<RespostaRoteiro(const RequisicaoRecebida&)> funcao) {
  std::lock_guard<std::mutex> trava(estado_->mutex);
  estado_->funcoes[caminho] = std::move(funcao);
}

void ServidorWebTeste::ServePasta(const std::string& pasta) {
  std::string p = pasta;
  if (p.empty()) return;  // would serve paths from the file-system root
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  std::lock_guard<std::mutex> trava(estado_->mutex);
  estado_->pastas.push_back(p);
}

std::vector<RequisicaoRecebida> ServidorWebTeste::Requisicoes() const {
  std::lock_guard<std::mutex> trava(estado_->mutex);
  return estado_->requisicoes;
}

size_t ServidorWebTeste::ContaRequisicoes(const std::string& caminho) const {
  const bool comConsulta = caminho.find('?') != std::string::npos;
  std::lock_guard<std::mutex> trava(estado_->mutex);
  return static_cast<size_t>(std::count_if(estado_->requisicoes.begin(), estado_->requisicoes.end(),
                                           [&](const RequisicaoRecebida& r) {
                                             return comConsulta ? r.caminho + "?" + r.consulta == caminho
                                                                : r.caminho == caminho;
                                           }));
}

void ServidorWebTeste::LimpaRequisicoes() {
  std::lock_guard<std::mutex> trava(estado_->mutex);
  estado_->requisicoes.clear();
}

bool ServidorWebTeste::EsperaRequisicoes(size_t n, int msMaximo) {
  std::unique_lock<std::mutex> trava(estado_->mutex);
  return estado_->chegou.wait_for(trava, std::chrono::milliseconds(std::max(0, msMaximo)),
                                  [&] { return estado_->requisicoes.size() >= n; });
}

void ServidorWebTeste::AoRegistrar(std::function<void(const RequisicaoRecebida&)> funcao) {
  std::lock_guard<std::mutex> trava(estado_->mutex);
  estado_->aoRegistrar = std::move(funcao);
}

void LeModosRoteiro(std::string& resto, RespostaRoteiro& resposta) {
  while (resto.rfind('!', 0) == 0) {
    const size_t fim = resto.find(' ');
    const std::string modo = resto.substr(1, fim == std::string::npos ? std::string::npos : fim - 1);
    resto = fim == std::string::npos ? std::string() : resto.substr(fim + 1);
    const size_t dois = modo.find(':');
    const std::string nome = modo.substr(0, dois);
    const std::string valor = dois == std::string::npos ? std::string() : modo.substr(dois + 1);
    if (nome == "atraso") {
      resposta.atrasoMs = std::atoi(valor.c_str());
    } else if (nome == "pedaco") {
      const size_t outro = valor.find(':');
      resposta.pedacoBytes = static_cast<size_t>(std::atoll(valor.c_str()));
      if (outro != std::string::npos) resposta.pausaPedacosMs = std::atoi(valor.c_str() + outro + 1);
    } else if (nome == "gerado") {
      resposta.tamanhoGerado = std::strtoull(valor.c_str(), nullptr, 10);
    }
  }
}

}  // namespace qv::teste
