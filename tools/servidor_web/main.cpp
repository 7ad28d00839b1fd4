// Manual runs of the test web server:
//   servidor_web_teste [-p porta] [-l cpf:senha]... <pasta | roteiro>
// A folder is served as is. A script file holds one reply per line,
//   <chave> <status> [corpo | @arquivo]
// where "\r\n" written out in a body stands for a line end. A body may
// begin with modes of a peer that misbehaves, each a word of its own:
//   !atraso:<ms>           waits that long before answering at all
//   !pedaco:<bytes>:<ms>   sends the body that many bytes at a time, with
//                          that pause before each piece
//   !gerado:<bytes>        a body of that many bytes, made as it is sent
// ("#" starts a comment line). Runs until interrupted; prints each request.
// "-livro SIMBOLO:centavos" sets the best buy price of the stand-in book of
// "/b/" for that symbol; "-livro-modo <arquivo>" names a file whose first
// word makes "/b/" fail (see paginas_livro.h).
// "/comunidade/envia.asp" keeps the studies uploaded to it unless scripted.
// Each "-l cpf:senha" adds an account to the login pages "/login/auti.asp"
// and "/login/senha2.asp".
// "-dia aaaammdd:<borvel.mdb>" publishes for the quote agent a daily archive
// of that date (the newest day of each symbol of the database, repeated) and
// a release list with it after the history item "tsih010.zip".
// "-pingrzq <arquivo>" scripts the remote monitor page "/pingrzq/": each
// request gets the file's last line, read again at every request.
#include "servidor_web/comunidade_envia.h"
#include "servidor_web/login_servico.h"
#include "servidor_web/paginas_cotacoes.h"
#include "servidor_web/paginas_fita_livro.h"
#include "servidor_web/paginas_livro.h"
#include "servidor_web/paginas_agente.h"
#include "servidor_web/paginas_mercado.h"
#include "servidor_web/paginas_monitor_vx.h"
#include "servidor_web/servidor_web_teste.h"
#include "servidor_web/paginas_estrategia.h"
#include "servidor_web/paginas_historico.h"
#include "servidor_web/paginas_opcoes.h"

#include <pthread.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  int porta = 0;
  std::string alvo;
  qv::teste::LoginServico login;
  std::string diaAgente;
  std::string roteiroMonitor;
  qv::teste::PaginasLivro livro;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-p" && i + 1 < argc) {
      porta = std::atoi(argv[++i]);
    } else if (a == "-livro" && i + 1 < argc) {
      // -livro SIMBOLO:centavos: the best buy price of that symbol's book.
      const std::string v = argv[++i];
      const size_t dois = v.find(':');
      if (dois != std::string::npos) livro.Base(v.substr(0, dois), std::atoll(v.c_str() + dois + 1));
    } else if (a == "-livro-modo" && i + 1 < argc) {
      livro.ArquivoModo(argv[++i]);
    } else if (a == "-pingrzq" && i + 1 < argc) {
      roteiroMonitor = argv[++i];
    } else if (a == "-dia" && i + 1 < argc) {
      diaAgente = argv[++i];
    } else if (a == "-l" && i + 1 < argc) {
      const std::string conta = argv[++i];
      const size_t dois = conta.find(':');
      if (dois == std::string::npos) {
        std::cerr << "-l cpf:senha\n";
        return 2;
      }
      login.Conta(conta.substr(0, dois), {conta.substr(dois + 1)});
    } else {
      alvo = a;
    }
  }
  if (alvo.empty()) {
    std::cerr << "uso: servidor_web_teste [-p porta] [-l cpf:senha]... <pasta | roteiro>\n";
    return 2;
  }

  // Blocked before the server's threads start, so only sigwait sees them.
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

  qv::teste::ServidorWebTeste servidor(porta);
  if (servidor.Porta() == 0) {
    std::cerr << "porta indisponível\n";
    return 1;
  }
  qv::teste::PaginasEstrategia estrategia;
  estrategia.Instala(servidor);
  // The study upload page answers by its own logic unless the script names it.
  qv::teste::ComunidadeEnvia comunidade;
  comunidade.Instala(servidor);
  login.Instala(servidor);
  qv::teste::PaginasOpcoes().Instala(servidor);
  qv::teste::PaginasHistorico().Instala(servidor);
  // The quote pages answer from files of the folder the server runs in.
  qv::teste::PaginasCotacoes cotacoes(std::filesystem::current_path().string());
  cotacoes.Instala(servidor);
  qv::teste::PaginasFitaLivro().Instala(servidor);
  livro.Instala(servidor);
  qv::teste::PaginasMercado().Instala(servidor);
  qv::teste::PaginasAgente agente;
  agente.Instala(servidor);
  qv::teste::PaginasMonitorVX monitor;
  if (!roteiroMonitor.empty()) monitor.ArquivoRoteiro(roteiroMonitor);
  monitor.Instala(servidor);
  if (const size_t dois = diaAgente.find(':'); dois != std::string::npos) {
    const std::string data = diaAgente.substr(0, dois);
    const std::string item = "z" + data + ".zip";
    agente.Publica(item, qv::teste::PaginasAgente::Zip(
                             {{"cot.bdi", qv::teste::PaginasAgente::CotBdiDoDia(diaAgente.substr(dois + 1), data)}}));
    agente.Lista(std::string("tsih010.zip\xA3") + item + "\xA3");
  }
  struct stat info {};
  if (stat(alvo.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    servidor.ServePasta(alvo);
  } else {
    std::ifstream roteiro(alvo);
    if (!roteiro) {
      std::cerr << "não abre " << alvo << "\n";
      return 1;
    }
    std::string linha;
    while (std::getline(roteiro, linha)) {
      if (linha.empty() || linha[0] == '#') continue;
      std::istringstream campos(linha);
      std::string chave;
      qv::teste::RespostaRoteiro resposta;
      if (!(campos >> chave >> resposta.status)) continue;
      std::string resto;
      std::getline(campos >> std::ws, resto);
      qv::teste::LeModosRoteiro(resto, resposta);
      if (!resto.empty() && resto[0] == '@') {
        resposta.arquivo = resto.substr(1);
      } else {
        // "\r\n" written out in a body stands for a line end.
        for (size_t p; (p = resto.find("\\r\\n")) != std::string::npos;) resto.replace(p, 4, "\r\n");
        resposta.corpo = resto;
      }
      servidor.Responde(chave, resposta);
    }
  }
  // Each request is printed as it is recorded, ahead of its reply, so the
  // log already holds it by the time the client acts on the answer.
  std::cout << servidor.Base() << std::endl;
  servidor.AoRegistrar([](const qv::teste::RequisicaoRecebida& r) { std::cout << r.metodo << " " << r.alvo << std::endl; });

  while (sigwaitinfo(&sinais, nullptr) <= 0) {
  }
  return 0;
}
