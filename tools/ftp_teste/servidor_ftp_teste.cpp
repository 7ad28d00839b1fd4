/*
 * Speaks the server side of an FTP control connection and takes uploads by dialling back to the
 * client. Each connection runs Atende with its login, directory and data port in local variables,
 * so sessions share only the recorded commands and files, which m_ guards. A client must log in,
 * then send PORT or EPRT before each STOR. The getters return copies taken under the same lock, so
 * a test can call them while sessions run.
 */
#include "ftp_teste/servidor_ftp_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace qv::teste {

namespace {

// The client's data port of "PORT h1,h2,h3,h4,p1,p2" or "EPRT |1|addr|port|"
// (0 when it cannot be read); only loopback addresses are ever dialled.
int PortaDeDados(const std::string& cmd, const std::string& arg) {
  // The port arrives as two bytes, high first: "127,0,0,1,4,210" gives 4 * 256 + 210 = 1234. Fewer
  // than six fields yield 0.
  if (cmd == "PORT") {
    int v[6] = {};
    size_t p = 0;
    for (int i = 0; i < 6; ++i) {
      const size_t fim = arg.find(',', p);
      v[i] = std::atoi(arg.substr(p, fim == std::string::npos ? std::string::npos : fim - p).c_str());
      if (fim == std::string::npos && i < 5) return 0;
      p = fim + 1;
    }
    if (v[0] != 127) return 0;
    return v[4] * 256 + v[5];
  }
  if (arg.size() < 2) return 0;
  const char d = arg[0];
  const size_t a = arg.find(d, 1), b = a == std::string::npos ? a : arg.find(d, a + 1),
               c = b == std::string::npos ? b : arg.find(d, b + 1);
  if (c == std::string::npos) return 0;
  if (arg.compare(a + 1, b - a - 1, "127.0.0.1") != 0 && arg.compare(a + 1, b - a - 1, "::1") != 0) return 0;
  return std::atoi(arg.substr(b + 1, c - b - 1).c_str());
}

// Returns a connected socket that the caller must close, or -1 with nothing left open. The address
// is fixed to loopback; only the port comes from the client.
int ConectaDados(int porta) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(porta));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

// escuta_ is declared last and so built last: the mode and the account are already in place when a
// connection first calls Atende.
ServidorFtpTeste::ServidorFtpTeste(ModoFtp modo, std::string usuario, std::string senha, int porta)
    : modo_(modo), usuario_(std::move(usuario)), senha_(std::move(senha)), escuta_(porta, [this](int fd) { Atende(fd); }) {}

std::map<std::string, std::string> ServidorFtpTeste::Arquivos() const {
  std::lock_guard<std::mutex> l(m_);
  return arquivos_;
}

std::vector<std::string> ServidorFtpTeste::Comandos() const {
  std::lock_guard<std::mutex> l(m_);
  return comandos_;
}

void ServidorFtpTeste::Atende(int fd) {
  const std::atomic<bool>& parar = escuta_.Parando();
  std::string entrada;
  auto linha = [&](std::string& l) { return LeLinhaCRLF(fd, entrada, l, parar); };
  std::string l;
  // Lines are read and dropped, without being recorded, until the client leaves or the server
  // stops.
  if (modo_ == ModoFtp::Silencio) {
    while (linha(l)) {
    }
    return;
  }
  if (!EnviaTudo(fd, "220 ftp-teste\r\n")) return;
  std::string usuario, cwd = "/";
  bool logado = false;
  int portaDados = 0;
  while (linha(l)) {
    {
      // Recorded before any mode or login check, so refused commands show up too, and FechaCedo
      // still keeps the one it closes on. The lock covers just the push, not the socket writes.
      std::lock_guard<std::mutex> g(m_);
      comandos_.push_back(l);
    }
    if (modo_ == ModoFtp::FechaCedo) return;
    const size_t espaco = l.find(' ');
    const std::string cmd = Maiusculas(l.substr(0, espaco));
    const std::string arg = espaco == std::string::npos ? std::string() : l.substr(espaco + 1);
    if (cmd == "USER") {
      usuario = arg;
      EnviaTudo(fd, "331 senha, por favor\r\n");
    } else if (cmd == "PASS") {
      // A wrong user name surfaces only here, since USER gets 331 whatever the name.
      logado = modo_ != ModoFtp::RecusaLogin && usuario == usuario_ && arg == senha_;
      EnviaTudo(fd, logado ? "230 bem-vindo\r\n" : "530 login recusado\r\n");
    } else if (cmd == "QUIT") {
      EnviaTudo(fd, "221 tchau\r\n");
      return;
    } else if (cmd == "AUTH") {
      EnviaTudo(fd, "502 sem TLS\r\n");
    } else if (!logado) {
      // The branches above work without a login; those below need one, so a new command's place in
      // the chain decides whether it does.
      EnviaTudo(fd, "530 faca o login\r\n");
    } else if (cmd == "PWD") {
      EnviaTudo(fd, "257 \"" + cwd + "\"\r\n");
    } else if (cmd == "CWD") {
      // From "/Web", "analises" gives "/Web/analises"; from "/", "Web" gives "/Web". The path is
      // plain text: nothing checks that it exists or resolves "..".
      cwd = !arg.empty() && arg[0] == '/' ? arg : (cwd == "/" ? "/" : cwd + "/") + arg;
      EnviaTudo(fd, "250 ok\r\n");
    } else if (cmd == "TYPE" || cmd == "NOOP" || cmd == "OPTS" || cmd == "MODE" || cmd == "STRU") {
      EnviaTudo(fd, "200 ok\r\n");
    } else if (cmd == "PORT" || cmd == "EPRT") {
      // An unreadable address also clears the port of an earlier PORT.
      portaDados = PortaDeDados(cmd, arg);
      EnviaTudo(fd, portaDados > 0 ? "200 ok\r\n" : "501 endereco invalido\r\n");
    } else if (cmd == "PASV" || cmd == "EPSV") {
      EnviaTudo(fd, "502 so modo ativo\r\n");
    } else if (cmd == "STOR") {
      if (modo_ == ModoFtp::RecusaStor) {
        EnviaTudo(fd, "553 gravacao recusada\r\n");
        continue;
      }
      if (portaDados <= 0) {
        EnviaTudo(fd, "425 use PORT\r\n");
        continue;
      }
      const std::string caminho = !arg.empty() && arg[0] == '/' ? arg : (cwd == "/" ? "/" : cwd + "/") + arg;
      const int dados = ConectaDados(portaDados);
      // A port serves one STOR, even when the connection fails; the next upload needs a new PORT
      // or EPRT.
      portaDados = 0;
      if (dados < 0) {
        EnviaTudo(fd, "425 sem conexao de dados\r\n");
        continue;
      }
      EnviaTudo(fd, "150 recebendo\r\n");
      std::string bytes;
      bool inteiro = false;
      while (!parar) {
        // The 50 ms limit lets the loop notice parar while the client sends nothing.
        pollfd p{dados, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char b[4096];
        const ssize_t n = ::recv(dados, b, sizeof b, 0);
        if (n < 0) break;
        // The sender marks the end of the file by closing the data connection, so only this exit
        // makes the upload whole.
        if (n == 0) {
          inteiro = true;
          break;
        }
        bytes.append(b, static_cast<size_t>(n));
        // Cut while the file arrives: the control connection goes first.
        if (modo_ == ModoFtp::CortaDados) {
          ::close(dados);
          return;
        }
      }
      ::close(dados);
      if (modo_ == ModoFtp::CortaDados) return;  // an empty file: cut at its end
      // After a receive error or a stop, the partial file is dropped and the session ends without
      // a 226.
      if (!inteiro) return;
      {
        std::lock_guard<std::mutex> g(m_);
        // A second upload to the same path replaces the first.
        arquivos_[caminho] = bytes;
      }
      // Called outside the lock, and before the 226, so a client that has its reply knows the file
      // is already stored and reported.
      if (aviso_) aviso_(caminho, bytes);
      EnviaTudo(fd, "226 recebido\r\n");
    } else if (cmd == "SYST") {
      EnviaTudo(fd, "215 UNIX\r\n");
    } else if (cmd == "MKD") {
      EnviaTudo(fd, "257 criado\r\n");
    } else {
      EnviaTudo(fd, "502 comando desconhecido\r\n");
    }
  }
}

}  // namespace qv::teste
