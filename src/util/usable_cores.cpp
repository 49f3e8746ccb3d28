#include "util/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

int AffinityCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Whole processors' worth of a quota of `quota` microseconds per `period`,
// rounded up; 0 when there is no quota.
int QuotaCores(long long quota, long long period) {
    if (quota <= 0 || period <= 0)
        return 0;
    return static_cast<int>((quota + period - 1) / period);
}

// The control-group folder of this process for a controller ("" for the
// unified hierarchy), as /proc/self/cgroup gives it.
std::string GroupPath(const std::string& controller) {
    std::ifstream file("/proc/self/cgroup");
    std::string line;
    while (std::getline(file, line)) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::stringstream list(controllers);
        for (std::string name; std::getline(list, name, ',');)
            if (name == controller)
                return line.substr(second + 1);
        if (controller.empty() && controllers.empty())
            return line.substr(second + 1);
    }
    return "/";
}

// The unified hierarchy's cpu.max: "max 100000" or "QUOTA PERIOD".
int UnifiedQuotaCores() {
    std::ifstream file("/sys/fs/cgroup" + GroupPath("") + "/cpu.max");
    std::string quota;
    long long period = 0;
    if (!(file >> quota >> period) || quota == "max")
        return 0;
    return QuotaCores(std::strtoll(quota.c_str(), nullptr, 10), period);
}

// The older cpu controller's cfs_quota_us (-1 without a quota) and cfs_period_us.
int ControllerQuotaCores() {
    const std::string folder = "/sys/fs/cgroup/cpu" + GroupPath("cpu");
    std::ifstream quotaFile(folder + "/cpu.cfs_quota_us");
    std::ifstream periodFile(folder + "/cpu.cfs_period_us");
    long long quota = 0, period = 0;
    if (!(quotaFile >> quota) || !(periodFile >> period))
        return 0;
    return QuotaCores(quota, period);
}

} // namespace

int UsableCores() {
    int cores = AffinityCores();
    for (int quota : {UnifiedQuotaCores(), ControllerQuotaCores()})
        if (quota > 0)
            cores = std::min(cores, quota);
    return std::max(cores, 1);
}
